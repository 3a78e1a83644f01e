// The open dialog on Qt's own file dialog: what it shows, what accepting and
// cancelling leave behind, and timers ticking while it is open.
#include "platform/qt/TOpenDialog.h"
#include "platform/base/TClassInfo.h"
#include "platform/dialogs/FileDialogFilter.h"
#include "platform/qt/TTimer.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/StoredDefaults.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSplitter>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// Drives real Qt file dialogs through TOpenDialog. Execute blocks in the dialog's modal loop, so a
// test first hands WhenDialogOpens an action, which runs inside that loop on the open QFileDialog.
// The action copies what it sees into the test's locals and must get the dialog accepted or
// rejected, or Execute would not return. The checks come after Execute, on those locals and on the
// properties it left behind.
const std::string kTitle = "ＹＥＡＨ！ホットなサウンド聴かせてくれヨっ！";
const std::string kFilter =
    "サウンドファイル (すべての種類)|*.cda;*.mid;*.rmi;*.midi;*.asf;*.wm;*.wma;*.wmv;*.wav;*.snd;*.au;*.aif;"
    "*.aifc;*.aiff;*.mp3|CDオーディオトラック (*.cda)|*.cda|MIDIファイル (*.mid;*.rmi;*.midi)|*.mid;*.rmi;*.midi|"
    "WindowsMediaファイル (*.asf;*.wm;*.wma;*.wmv)|*.asf;*.wm;*.wma;*.wmv|オーディオファイル "
    "(*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff|MP3ファイル (*.mp3)|*.mp3";

void WhenDialogOpens(std::function<void(QFileDialog&)> Act)
{
    WhenModalOpens<QFileDialog>(std::move(Act));
}

// Answers the dialog as a user typing a path would. The field is found by the object name Qt's own
// widget dialog gives it.
void Accept(QFileDialog& Dialog, const std::string& Path)
{
    Dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(Path));
    // The call is virtual, so QFileDialog's own accept still runs and takes the path from the name
    // field.
    static_cast<QDialog&>(Dialog).accept(); // QFileDialog hides it
}

class OpenDialogTest : public testing::Test {
protected:
    OpenDialogTest() : Dialog(nullptr)
    {
        // The temporary stream closes at the end of the statement, so the file is on disk before a
        // dialog lists the folder.
        std::ofstream(Folder / "tone.wav") << "x";
        Dialog.SetTitle(kTitle);
        Dialog.SetFilter(kFilter);
    }

    std::string Tone() const { return (Folder / "tone.wav").string(); }

    // Declared before Dialog, so the folder is removed only after the dialog object is gone.
    TempFolder Folder;
    TOpenDialog Dialog;
};

TEST_F(OpenDialogTest, AcceptedFileBecomesFileName)
{
    WhenDialogOpens([this](QFileDialog& dialog) { Accept(dialog, Tone()); });

    EXPECT_TRUE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName(), Tone());
}

TEST_F(OpenDialogTest, CancelKeepsFileName)
{
    // Set beforehand so that a cancel which cleared or replaced the name would show.
    Dialog.SetFileName("/earlier/choice.mp3");
    WhenDialogOpens([](QFileDialog& dialog) { dialog.reject(); });

    EXPECT_FALSE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName(), "/earlier/choice.mp3");
}

TEST_F(OpenDialogTest, ShowsTitleAndFiltersWithTheFirstSelected)
{
    QStringList expected;
    // The expected names come from the same splitting function, so this checks that they reach the
    // dialog; the stored wording is checked against literals in the next test.
    for (const std::string& filter : QtNameFilters(kFilter))
        expected << QString::fromStdString(filter);
    QString title, selected;
    QStringList filters;
    // Starts at the failing value: if the action never ran, the last check would fail.
    bool native = true;
    WhenDialogOpens([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        filters = dialog.nameFilters();
        selected = dialog.selectedNameFilter();
        native = !dialog.testOption(QFileDialog::DontUseNativeDialog);
        dialog.reject();
    });

    Dialog.Execute();
    EXPECT_EQ(title.toStdString(), kTitle);
    EXPECT_EQ(filters, expected);
    EXPECT_EQ(selected.toStdString(), "サウンドファイル (すべての種類)"); // named as the list shows it
    EXPECT_FALSE(native);
}

TEST_F(OpenDialogTest, ListsTheDescriptionsExactlyAsStored)
{
    QStringList shown;
    WhenDialogOpens([&](QFileDialog& dialog) {
        // Reads the combo box's items, the text a user sees. Without the box the list stays empty
        // and the comparison fails.
        if (auto* list = dialog.findChild<QComboBox*>("fileTypeCombo"))
            for (int i = 0; i < list->count(); ++i)
                shown << list->itemText(i);
        dialog.reject();
    });

    Dialog.Execute();
    const QStringList expected {
        "サウンドファイル (すべての種類)",
        "CDオーディオトラック (*.cda)",
        "MIDIファイル (*.mid;*.rmi;*.midi)",
        "WindowsMediaファイル (*.asf;*.wm;*.wma;*.wmv)",
        "オーディオファイル (*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff)",
        "MP3ファイル (*.mp3)",
    };
    EXPECT_EQ(shown.join(" | ").toStdString(), expected.join(" | ").toStdString());
}

TEST_F(OpenDialogTest, FilterIndexChoosesTheShownFilterAndRecordsTheUsedOne)
{
    // FilterIndex counts from 1 and Qt's list from 0: 5 preselects the fifth filter, the audio
    // files, and choosing nameFilters().value(1), the second, must come back as 2.
    Dialog.SetFilterIndex(5);
    std::string selected;
    WhenDialogOpens([&](QFileDialog& dialog) {
        selected = dialog.selectedNameFilter().toStdString();
        dialog.selectNameFilter(dialog.nameFilters().value(1));
        Accept(dialog, Tone());
    });

    ASSERT_TRUE(Dialog.Execute());
    EXPECT_EQ(selected, "オーディオファイル (*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff)");
    EXPECT_EQ(Dialog.FilterIndex(), 2);
}

TEST_F(OpenDialogTest, OpensInInitialDirOrBesideTheFileName)
{
    std::filesystem::create_directory(Folder / "sounds");
    struct Case {
        const char* Name;
        std::string InitialDir;
        std::string FileName;
        std::string Shown;
    };
    // The first case sets both properties and InitialDir wins; the second expects the folder of
    // the file name. The subfolder keeps the two answers apart.
    const Case cases[] = {
        {"InitialDir", (Folder / "sounds").string(), Tone(), (Folder / "sounds").string()},
        {"FileNamesFolder", "", Tone(), Folder.Path().string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both cases share one dialog, so each sets both properties anew.
        Dialog.SetInitialDir(c.InitialDir);
        Dialog.SetFileName(c.FileName);
        std::string shown;
        WhenDialogOpens([&](QFileDialog& dialog) {
            shown = dialog.directory().absolutePath().toStdString();
            dialog.reject();
        });
        Dialog.Execute();
        EXPECT_EQ(shown, c.Shown);
    }
}

TEST_F(OpenDialogTest, TimersTickWhileItIsOpen)
{
    TTimer timer(nullptr);
    timer.SetInterval(10);
    int ticks = 0;
    timer.SetOnTimer([&](TObject*) { ++ticks; });
    // Stays -1 if the dialog never opens, which the check for at least 0 catches. Opened at 2
    // ticks, for example, the dialog is rejected at the fifth.
    int ticksWhenOpened = -1;
    WhenDialogOpens([&](QFileDialog& dialog) {
        ticksWhenOpened = ticks;
        // Closes from inside the timer, so the ticks counted happened in the dialog's loop.
        timer.SetOnTimer([&](TObject*) {
            if (++ticks >= ticksWhenOpened + 3)
                dialog.reject();
        });
    });

    Dialog.Execute();
    EXPECT_GE(ticksWhenOpened, 0);
    EXPECT_GE(ticks, ticksWhenOpened + 3);
}

// Qt's dialog would restore the folders visited, the last one and its
// sidebar's width from the user's "QtProject" settings and write them back
// when it closes; a leftover sidebar width cut the sidebar's entries short.
TEST_F(OpenDialogTest, KeepsNoStateInTheUsersQtSettings)
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(config, nullptr) << "every test has a configuration folder of its own";
    std::filesystem::create_directories(config);
    const std::filesystem::path settings = std::filesystem::path(config) / "QtProject.conf";
    // Qt keeps visited folders as URLs, so the seeded entry must be a file URL for Qt to recognise
    // it.
    const std::string visited =
        QUrl::fromLocalFile(QString::fromStdString(Folder.Path().string())).toString().toStdString();
    // Each seeded value differs from what a fresh dialog should show, so a restored history, width
    // of 70 or list view is noticed.
    const std::string stored =
        "[FileDialog]\nhistory=" + visited + "\nlastVisited=" + visited + "\nsidebarWidth=70\nviewMode=List\n";
    std::ofstream(settings) << stored;

    QStringList history;
    int sidebar = -1;
    bool listView = true;
    WhenDialogOpens([&](QFileDialog& dialog) {
        history = dialog.history();
        if (auto* splitter = dialog.findChild<QSplitter*>("splitter"))
            sidebar = splitter->sizes().value(0);
        listView = dialog.viewMode() == QFileDialog::List;
        Accept(dialog, Tone());
    });
    ASSERT_TRUE(Dialog.Execute());

    EXPECT_FALSE(history.contains(QString::fromStdString(Folder.Path().string())));
    EXPECT_NE(sidebar, 70);
    EXPECT_FALSE(listView);
    std::ifstream in(settings);
    // Compares the whole text, so even a rewrite that only reordered keys would fail.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), stored)
        << "the dialog wrote its state";
}

TEST_F(OpenDialogTest, BadFilterIsReportedBeforeShowing)
{
    // There is no '|' and so no pattern. SetFilter must take the text without throwing, since only
    // Execute is expected to throw.
    Dialog.SetFilter("only a description");
    EXPECT_THROW(Dialog.Execute(), EConvertError);
}

TEST(TOpenDialog, TableHasDefaults)
{
    // A fresh dialog, because the fixture's has its title and filter already set.
    TOpenDialog dialog(nullptr);
    const TClassInfo& info = dialog.ClassInfo();
    EXPECT_EQ(dialog.ClassName(), "TOpenDialog");
    EXPECT_EQ(NotAtTheirDefaults(dialog, {"Title", "Filter", "FilterIndex", "FileName", "InitialDir"}),
              std::vector<std::string> {});
    EXPECT_EQ(dialog.FilterIndex(), 1);
    // Written through the property table and read through the getter, which shows that both reach
    // the same value.
    info.FindProperty("Title")->SetString(dialog, kTitle);
    EXPECT_EQ(dialog.Title(), kTitle);
}

} // namespace
