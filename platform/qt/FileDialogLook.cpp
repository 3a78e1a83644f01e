/*
 * Sizes the list of Qt's own file dialog by measuring sample texts with the list's style, and puts
 * Qt's texts into Japanese. The texts from FileTypeTexts go into FitFileDialogColumns, which sets
 * the column widths at once and leaves the dialog's own width to an event filter, since the list
 * has its real width only at the Show event. JapaneseQtTexts works apart from this: it installs
 * two translators, the second of which answers from the first.
 */
#include "platform/qt/FileDialogLook.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QAbstractFileIconProvider>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The columns of the dialog's list (QFileSystemModel's).
enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn, ColumnCount };

// The width a cell of the list takes for this text, as its delegate sizes it.
int CellWidth(const QTreeView& View, const QString& Text, bool WithIcon = false)
{
    // Going through the style rather than font metrics alone counts the margins and the icon gap
    // the style adds around the text.
    QStyleOptionViewItem option;
    option.initFrom(&View);
    option.text = Text;
    option.features = QStyleOptionViewItem::HasDisplay;
    if (WithIcon) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = View.iconSize().isValid()
                                    ? View.iconSize()
                                    : QSize(View.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &View),
                                            View.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &View));
    }
    return View.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &View).width();
}

// An empty list gives 0; the caller's minimum from the header then decides the width.
int WidestCell(const QTreeView& View, const QStringList& Texts)
{
    int widest = 0;
    for (const QString& text : Texts)
        widest = std::max(widest, CellWidth(View, text));
    return widest;
}

// Sizes as QFileSystemModel writes them: the longest figure of each unit.
QStringList SizeSamples()
{
    QStringList samples;
    // Each value is one byte short of the next unit: 1023 bytes, then 1048575 bytes, which still
    // counts in the kilobyte unit and so shows a four-digit figure with its decimals.
    for (int power = 0; power <= 4; ++power)
        samples << QLocale::system().formattedDataSize(qint64(std::pow(1024.0, power + 1)) - 1);
    return samples;
}

// The widest date and time of the locale's short form: two-digit fields.
QStringList DateSamples()
{
    // Hour 23 has two digits on a 12-hour clock too, where it reads 11.
    const QDateTime late(QDate(2000, 12, 28), QTime(23, 58, 58));
    return {QLocale::system().toString(late, QLocale::ShortFormat)};
}

} // namespace

QStringList FileTypeTexts(const QStringList& NameFilters)
{
    // The temporary directory stands in for any folder, as the provider wants a real one to name
    // its type.
    QStringList samples {QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath()))};
    const QMimeDatabase types;
    // Takes the last bracketed group, at the end of the filter: "Sounds (*.wav *.mp3)" yields
    // "*.wav *.mp3". A filter without one adds nothing.
    static const QRegularExpression patterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    for (const QString& filter : NameFilters) {
        const QRegularExpressionMatch match = patterns.match(filter);
        if (!match.hasMatch())
            continue;
        for (const QString& pattern : match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The pattern becomes a made-up file name, "*.wav" to "x.wav". MatchExtension goes by
            // the name alone, so no such file has to exist.
            const QMimeType type = types.mimeTypeForFile(
                QString(pattern).replace(QLatin1Char('*'), QStringLiteral("x")), QMimeDatabase::MatchExtension);
            // The default type means the extension is unknown, as for a bare "*", and adds no
            // sample.
            if (!type.isDefault())
                samples << (type.comment().isEmpty() ? type.name() : type.comment());
        }
    }
    return samples;
}

namespace {

// A long file name: twenty full-width characters after the icon.
int NameWidth(const QTreeView& View)
{
    return CellWidth(View, QString(20, QChar(0x3042)), true);
}

// Once the dialog is laid out (its Show comes before it is mapped), widens
// it by what its list lacks for the columns side by side.
class WidenWhenShown : public QObject {
public:
    // The dialog is the parent, so it deletes this filter if it is never shown.
    WidenWhenShown(QFileDialog& Dialog, QTreeView& View) : QObject(&Dialog), FDialog(Dialog), FView(View) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == &FDialog && Event->type() == QEvent::Show) {
            // If the columns need 700 pixels and the list has 500, a dialog 640 wide grows by 200
            // to 840, or to the screen's available width if that is less.
            const int lacking = NeededWidth() - FView.width();
            if (lacking > 0) {
                int width = FDialog.width() + lacking;
                if (const QScreen* screen = FDialog.screen())
                    width = std::min(width, screen->availableGeometry().width());
                FDialog.resize(width, FDialog.height());
            }
            // One Show is enough, so later size changes by the user stand. Deletion waits for the
            // event loop because this object is still handling the event.
            deleteLater();
        }
        return false;
    }

private:
    int NeededWidth() const
    {
        const QHeaderView& header = *FView.header();
        // Room for the vertical scroll bar is counted even while it is hidden, so its appearing
        // does not squeeze the columns.
        int width = 2 * FView.frameWidth() + FView.verticalScrollBar()->sizeHint().width();
        for (int column = 0; column < header.count(); ++column)
            if (!header.isSectionHidden(column))
                width += header.sectionSize(column);
        return width;
    }

    QFileDialog& FDialog;
    QTreeView& FView;
};

} // namespace

namespace {

// The types Qt gives folders and drives, in the file dialog's words of the
// translation it is given. Asked from the dialog model's own thread too.
class FolderTypeWords : public QTranslator {
public:
    // Keeps only a reference: the translator passed in must outlive this one.
    explicit FolderTypeWords(const QTranslator& Qt) : FQt(Qt) {}

    // No file is loaded here, so the base class would report this translator as empty although it
    // has answers.
    bool isEmpty() const override { return false; }

    QString translate(const char* Context, const char* Source, const char*, int Count) const override
    {
        // A null string means no answer, and Qt goes on to the next translator.
        if (std::strcmp(Context, "QAbstractFileIconProvider") != 0)
            return {};
        for (const char* word : {"Folder", "File Folder", "Drive"})
            if (std::strcmp(Source, word) == 0)
                return FQt.translate("QFileDialog", Source, nullptr, Count);
        return {};
    }

private:
    const QTranslator& FQt;
};

} // namespace

JapaneseQtTexts::JapaneseQtTexts()
{
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(qt.get());
    // The reference stays good when qt is moved into FQt below, as the translator itself does not
    // move. Qt asks the translator installed last first, so this one is asked before the full
    // translation.
    FFolderTypes = std::make_unique<FolderTypeWords>(*qt);
    QCoreApplication::installTranslator(FFolderTypes.get());
    FQt = std::move(qt);
}

JapaneseQtTexts::~JapaneseQtTexts()
{
    if (QCoreApplication::instance() == nullptr)
        return; // gone with the application
    // The folder words go first, since they refer to FQt.
    if (FFolderTypes)
        QCoreApplication::removeTranslator(FFolderTypes.get());
    if (FQt)
        QCoreApplication::removeTranslator(FQt.get());
}

void FitFileDialogColumns(QFileDialog& Dialog, const QStringList& TypeTexts)
{
    auto* view = Dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    // A dialog without Qt's list view, or whose list lacks the four columns, is left as it is.
    if (view == nullptr || view->header()->count() < ColumnCount)
        return;
    QHeaderView& header = *view->header();
    // The order must follow the Column enum, whose values index this array.
    const int widths[ColumnCount] = {NameWidth(*view), WidestCell(*view, SizeSamples()), WidestCell(*view, TypeTexts),
                                     WidestCell(*view, DateSamples())};
    // The header's own hint keeps a column from getting narrower than its title.
    for (int column = 0; column < ColumnCount; ++column)
        header.resizeSection(column, std::max(widths[column], header.sectionSizeHint(column)));
    Dialog.installEventFilter(new WidenWhenShown(Dialog, *view));
}
