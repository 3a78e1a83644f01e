#pragma once
// Qt's own file dialog as the program shows it: its list's columns wide
// enough for what they hold, and its folders typed in Japanese where Qt's
// translation has the word.
#include <QTranslator>

#include <memory>

class QFileDialog;

// Before the dialog is shown: the Size, Type and Date Modified columns get
// the width of the widest text they can hold in this locale (for Type: the
// types of the dialog's name filters and a folder's), the Name column room
// for a long name; once laid out, the dialog takes the width those columns
// need side by side, as far as its screen allows. TypeTexts: FileTypeTexts
// of the dialog's name filters.
void FitFileDialogColumns(QFileDialog& Dialog, const QStringList& TypeTexts);

// The types the Type column shows for the files these name filters list,
// and a folder's: shared-mime-info's comments, read from its files. Safe on
// any thread, so it can run while the dialog is being made.
QStringList FileTypeTexts(const QStringList& NameFilters);

// Qt's own texts in Japanese while it lives (dialog buttons, the file
// dialog's labels): Qt's translation, and the folder and drive types Qt 6
// looks up under a context that translation lacks (they showed in English),
// answered with the file dialog's own words. A file's type stays its
// shared-mime-info comment, in the user's language. Nothing is installed
// when Qt's translation is missing.
class JapaneseQtTexts {
public:
    JapaneseQtTexts();
    ~JapaneseQtTexts();
    JapaneseQtTexts(const JapaneseQtTexts&) = delete;
    JapaneseQtTexts& operator=(const JapaneseQtTexts&) = delete;
    bool Installed() const { return FQt != nullptr; }

private:
    std::unique_ptr<QTranslator> FQt;
    std::unique_ptr<QTranslator> FFolderTypes;
};
