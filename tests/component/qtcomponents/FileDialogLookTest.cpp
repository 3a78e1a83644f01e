// The open dialog's list under a Japanese locale (this program runs with
// one): every cell whole, the columns side by side within the list, and a
// folder typed in Japanese. Cut cells showed as "WA…ィオ", "312…KiB" and a
// date without its year, a folder as "Folder".
#include "platform/qt/FileDialogLook.h"
#include "platform/qt/TOpenDialog.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/SoundFiles.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <utime.h>

namespace {

namespace fs = std::filesystem;

const std::string kFilter =
    "サウンドファイル (すべての種類)|*.cda;*.mid;*.rmi;*.midi;*.asf;*.wm;*.wma;*.wmv;*.wav;*.snd;*.au;*.aif;"
    "*.aifc;*.aiff;*.mp3|MP3ファイル (*.mp3)|*.mp3";

// Files of each type the filter shows, of the longest sizes of each unit,
// all dated with two-digit fields; and a folder.
void FillFolder(const fs::path& folder)
{
    const std::pair<const char*, std::uintmax_t> files[] = {
        {"beep.aiff", 999},
        {"clip.wma", 80000},
        {"x.au", 30000},
        {"tone.mid", 1023},
        {"WAV音声のサンプル.wav", 320000},
        {"長い曲.mp3", 5300000},
        {"big.wav", (1u << 30) - 1},
        {"track01.cda", 44},
    };
    std::tm late {};
    late.tm_year = 100, late.tm_mon = 11, late.tm_mday = 28, late.tm_hour = 23, late.tm_min = 58, late.tm_sec = 58;
    late.tm_isdst = -1;
    const utimbuf times {std::mktime(&late), std::mktime(&late)};
    for (const auto& [name, size] : files) {
        const fs::path path = folder / name;
        std::ofstream(path) << "";
        fs::resize_file(path, size); // sparse: no disk spent
        utime(path.c_str(), &times);
    }
    fs::create_directory(folder / "サブフォルダ");
    utime((folder / "サブフォルダ").c_str(), &times);
}

class FileDialogLook : public testing::Test {
protected:
    // Qt's texts as the program installs them.
    static void SetUpTestSuite() { Texts = std::make_unique<JapaneseQtTexts>(); }
    static void TearDownTestSuite() { Texts.reset(); }

    static std::unique_ptr<JapaneseQtTexts> Texts;
    TempFolder Folder;
};

std::unique_ptr<JapaneseQtTexts> FileDialogLook::Texts;

// Whether the list holds every entry with its type known (the dialog's
// model finds types in a thread of its own).
bool Listed(const QFileSystemModel& model, const QModelIndex& root, int count)
{
    if (model.rowCount(root) != count)
        return false;
    for (int row = 0; row < count; ++row)
        if (model.index(row, 2, root).data().toString().isEmpty())
            return false;
    return true;
}

TEST_F(FileDialogLook, EveryCellFitsItsColumnAndTheColumnsFitTheList)
{
    ASSERT_EQ(QLocale::system().language(), QLocale::Japanese) << "the test runs under a Japanese locale";
    FillFolder(Folder.Path());
    TOpenDialog dialog(nullptr);
    dialog.SetFilter(kFilter);
    dialog.SetInitialDir(Folder.Path().string());

    std::vector<std::string> cut;
    std::string folderType;
    int listWidth = 0, columnsWidth = 0;
    bool listed = false;
    WhenModalOpens<QFileDialog>([&](QFileDialog& shown) {
        auto* view = shown.findChild<QTreeView*>("treeView");
        auto* model = shown.findChild<QFileSystemModel*>();
        if (view == nullptr || model == nullptr) {
            shown.reject();
            return;
        }
        const QModelIndex root = view->rootIndex();
        listed = WaitUntil([&] { return Listed(*model, root, 9); });
        const QHeaderView& header = *view->header();
        for (int column = 0; column < header.count(); ++column) {
            const std::string title = model->headerData(column, Qt::Horizontal).toString().toStdString();
            if (header.sectionSizeHint(column) > header.sectionSize(column))
                cut.push_back("header " + title);
            for (int row = 0; row < model->rowCount(root); ++row) {
                const QModelIndex cell = model->index(row, column, root);
                const int needed = view->sizeHintForIndex(cell).width() + (column == 0 ? view->indentation() : 0);
                if (needed > header.sectionSize(column))
                    cut.push_back(title + " \"" + cell.data().toString().toStdString() + "\" needs "
                                  + std::to_string(needed) + ", has " + std::to_string(header.sectionSize(column)));
                if (column == 2 && model->isDir(cell))
                    folderType = cell.data().toString().toStdString();
            }
        }
        listWidth = view->viewport()->width();
        columnsWidth = header.length();
        shown.reject();
    });
    dialog.Execute();

    ASSERT_TRUE(listed) << "the folder's entries did not all come with their types";
    EXPECT_EQ(cut, std::vector<std::string>());
    EXPECT_LE(columnsWidth, listWidth) << "the columns do not fit side by side";
    ASSERT_TRUE(Texts->Installed()) << "Qt's Japanese translation is not installed";
    EXPECT_EQ(folderType, "フォルダ");
}

} // namespace
