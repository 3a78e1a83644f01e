#include "platform/qt/TOpenDialog.h"

#include "platform/base/TClassInfo.h"
#include "platform/controls/MouseRouter.h"
#include "platform/dialogs/FileDialogFilter.h"
#include "platform/qt/FileDialogLook.h"
#include "platform/qt/ModalFocus.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include <future>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

QStringList NameFilters(const std::string& StoredFilter)
{
    QStringList filters;
    if (StoredFilter.empty())
        return filters;
    for (const std::string& filter : QtNameFilters(StoredFilter))
        filters << QString::fromStdString(filter);
    return filters;
}

// Qt's own dialog keeps the folders visited, the last folder and its layout
// in the user's settings of the "QtProject" scope and restores them when it
// opens. The program keeps nothing between runs, so settings of the user
// and system scopes go to a folder that can be neither read nor created.
void KeepNoDialogState()
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, QStringLiteral("/dev/null"));
}

} // namespace

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner)
{}

const TClassInfo& TOpenDialog::StaticClassInfo()
{
    static const TClassInfo info(
        "TOpenDialog", &TComponent::StaticClassInfo(),
        {
            StringProperty<TOpenDialog>("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName, ""),
            StringProperty<TOpenDialog>("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter, ""),
            IntegerProperty<TOpenDialog>("FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex, 1),
            StringProperty<TOpenDialog>("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir, ""),
            StringProperty<TOpenDialog>("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle, ""),
        });
    return info;
}

const TClassInfo& TOpenDialog::ClassInfo() const
{
    return StaticClassInfo();
}

namespace {

// A filter as the dialog lists it: its description, without the pattern
// group that was appended for Qt.
QString ShownText(const QString& filter)
{
    const auto group = filter.lastIndexOf(QStringLiteral(" ("));
    return group < 0 ? QString() : filter.left(group);
}

} // namespace

bool TOpenDialog::Execute()
{
    const bool chosen = ShowDialog();
#ifdef __GLIBC__
    // The dialog's list, icons and file types are freed with it: the pages
    // they took go back to the system rather than stay with the program.
    malloc_trim(0);
#endif
    return chosen;
}

bool TOpenDialog::ShowDialog()
{
    const QStringList filters = NameFilters(FFilter);
    // Read from their files while the dialog is made, which takes longer.
    std::future<QStringList> typeTexts = std::async(std::launch::async, FileTypeTexts, filters);
    KeepNoDialogState();
    // Parented to the active window so it stays above a stay-on-top form.
    QWidget* const owner = QApplication::activeWindow();
    QFileDialog dialog(owner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The list shows the descriptions as stored, not Qt's pattern lists.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!FTitle.empty())
        dialog.setWindowTitle(QString::fromStdString(FTitle));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const bool inRange = FFilterIndex >= 1 && FFilterIndex <= filters.size();
        dialog.selectNameFilter(filters[inRange ? FFilterIndex - 1 : 0]);
    }
    const QFileInfo current(QString::fromStdString(FFileName));
    if (!FInitialDir.empty())
        dialog.setDirectory(QString::fromStdString(FInitialDir));
    else if (!FFileName.empty())
        dialog.setDirectory(current.absolutePath());
    if (!FFileName.empty())
        dialog.selectFile(current.fileName());
    FitFileDialogColumns(dialog, typeTexts.get());

    // At start-up no window has the focus yet: the form that shows itself
    // after its OnShow takes it then.
    const int result = ExecHoldingFocus(dialog, owner);
    MouseRouter::SyncAllWithSystem(); // the dialog took the input meanwhile
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FFileName = dialog.selectedFiles().constFirst().toStdString();
    // With the details hidden, Qt names the chosen filter by its shown text.
    auto chosenFilter = filters.indexOf(dialog.selectedNameFilter());
    for (qsizetype i = 0; chosenFilter < 0 && i < filters.size(); ++i)
        if (ShownText(filters[i]) == dialog.selectedNameFilter())
            chosenFilter = i;
    if (chosenFilter >= 0)
        FFilterIndex = static_cast<int>(chosenFilter) + 1;
    return true;
}
