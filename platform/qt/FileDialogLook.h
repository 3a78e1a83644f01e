#pragma once
// Qt's own file dialog as the program shows it: its list's columns wide
// enough for what they hold, and its folders typed in Japanese where Qt's
// translation has the word.
#include <QFileIconProvider>

class QFileDialog;

// Before the dialog is shown: the Size, Type and Date Modified columns get
// the width of the widest text they can hold in this locale (for Type: the
// types of the dialog's name filters and a folder's), the Name column room
// for a long name; once laid out, the dialog takes the width those columns
// need side by side, as far as its screen allows.
void FitFileDialogColumns(QFileDialog& Dialog);

// Folders and drives typed with the file dialog's translated words: Qt 6
// looks them up under a context its Japanese translation lacks, so they
// showed in English. A file's type stays its shared-mime-info comment, in
// the user's language. Give it to QFileDialog::setIconProvider and keep it
// for as long as the dialog; the dialog's model calls it from its own thread.
class TranslatedFolderTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo& Info) const override;
};
