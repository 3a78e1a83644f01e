// The converted filters in Qt's own file dialog: they come back as given, and
// each shows the files its patterns name.
#include "platform/dialogs/FileDialogFilter.h"
#include "tests/support/SoundFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

// Descriptions and patterns alternate between bars, which makes seven pairs. The expected sets in
// the test below follow the same order, so a pair added or moved here must be added or moved there
// too.
const std::string kStoredFilter =
    "サウンドファイル (すべての種類)|*.cda;*.mid;*.rmi;*.midi;*.asf;*.wm;*.wma;*.wmv;*.wav;*.snd;*.au;*.aif;"
    "*.aifc;*.aiff;*.mp3|CDオーディオトラック (*.cda)|*.cda|MIDIファイル (*.mid;*.rmi;*.midi)|*.mid;*.rmi;*.midi|"
    "WindowsMediaファイル (*.asf;*.wm;*.wma;*.wmv)|*.asf;*.wm;*.wma;*.wmv|オーディオファイル "
    "(*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff|MP3ファイル (*.mp3)|*.mp3|"
    "すべてのファイル (*.*)|*.*";

QStringList ToQt(const std::vector<std::string>& filters)
{
    QStringList list;
    for (const auto& filter : filters)
        list << QString::fromStdString(filter);
    return list;
}

// The file names the dialog's model lists as selectable in the folder.
std::set<std::string> ShownFiles(QFileDialog& dialog, const QString& folder)
{
    // The model is a child object of Qt's own dialog, which is why the test turns the native
    // dialog off before calling this.
    auto* model = dialog.findChild<QFileSystemModel*>();
    const QModelIndex root = model->index(folder);
    // The model fills in from a background thread: wait until it settles.
    QElapsedTimer timer, steady;
    timer.start();
    steady.start();
    int rows = -1;
    // Settled means at least one row and no change in the count for 200 ms. The 5 s limit ends the
    // wait for a folder that shows no rows.
    while (timer.elapsed() < 5000 && (rows <= 0 || steady.elapsed() < 200)) {
        // The background thread's results are delivered through this thread's event loop, so
        // without this call the row count would not change.
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (model->rowCount(root) != rows) {
            rows = model->rowCount(root);
            steady.restart();
        }
    }
    std::set<std::string> shown;
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex index = model->index(row, 0, root);
        // The model can keep files that fail the name filter as disabled rows, so a row counts as
        // shown when it is enabled.
        if (model->flags(index) & Qt::ItemIsEnabled)
            shown.insert(model->fileName(index).toStdString());
    }
    return shown;
}

TEST(FileDialogFilterInQt, FiltersComeBackAndSelectTheirFiles)
{
    TempFolder folder;
    // c.MP3 checks that *.mp3 matches in either case, and README checks that *.* also takes a name
    // without a dot.
    for (const char* name : {"a.wav", "b.mid", "c.MP3", "d.wma", "Track01.cda", "e.txt", "README"})
        std::ofstream(folder / name) << "x";
    const QStringList filters = ToQt(QtNameFilters(kStoredFilter));
    const QString path = QString::fromStdString(folder.Path().string());

    const std::vector<std::set<std::string>> expected {
        {"a.wav", "b.mid", "c.MP3", "d.wma", "Track01.cda"},
        {"Track01.cda"},
        {"b.mid"},
        {"d.wma"},
        {"a.wav"},
        {"c.MP3"},
        {"a.wav", "b.mid", "c.MP3", "d.wma", "Track01.cda", "e.txt", "README"},
    };
    // Stops the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(filters.size(), qsizetype(expected.size()));
    for (qsizetype i = 0; i < filters.size(); ++i) {
        SCOPED_TRACE(filters[i].toStdString());
        // A new dialog for each filter keeps the model's rows from one choice out of the next.
        QFileDialog dialog(nullptr, QString(), path);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters[i]);
        EXPECT_EQ(dialog.nameFilters(), filters);
        EXPECT_EQ(dialog.selectedNameFilter(), filters[i]);
        EXPECT_EQ(ShownFiles(dialog, path), expected[size_t(i)]);
    }
}

} // namespace
