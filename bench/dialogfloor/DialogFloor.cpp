// The floor for our start-up and idle memory: a Qt Widgets program that does
// nothing but show Qt's own file dialog, as the program shows its start
// dialog: the same platform plugin, Qt's non-native dialog with the same
// options, title and filters, Qt's Japanese texts, and no settings read.
// After the dialog closes it waits in the event loop with no window, as the
// program waits with its character, until it is ended (SIGTERM).
//   bench_dialog_floor
// What it leaves out is what the program adds: its character window and
// frames, its fonts and colours, its column widths, its sound player.
#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, QStringLiteral("/dev/null"));

    const QStringList filters {
        QStringLiteral("サウンドファイル (すべての種類) (*.cda *.mid *.rmi *.midi *.asf *.wm *.wma *.wmv *.wav *.snd "
                       "*.au *.aif *.aifc *.aiff *.mp3)"),
        QStringLiteral("CDオーディオトラック (*.cda) (*.cda)"),
        QStringLiteral("MIDIファイル (*.mid;*.rmi;*.midi) (*.mid *.rmi *.midi)"),
        QStringLiteral("WindowsMediaファイル (*.asf;*.wm;*.wma;*.wmv) (*.asf *.wm *.wma *.wmv)"),
        QStringLiteral(
            "オーディオファイル (*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff) (*.wav *.snd *.au *.aif *.aifc *.aiff)"),
        QStringLiteral("MP3ファイル (*.mp3) (*.mp3)"),
    };
    {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setWindowTitle(QStringLiteral("ＹＥＡＨ！ホットなサウンド聴かせてくれヨっ！"));
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.constFirst());
        dialog.exec();
    }
    return application.exec();
}
