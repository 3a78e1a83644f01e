#include "platform/qt/TOpenDialog.h"

#include "platform/base/TClassInfo.h"
#include "platform/media/FileDialogFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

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

} // namespace

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner)
{
}

const TClassInfo& TOpenDialog::StaticClassInfo()
{
    static const TClassInfo info("TOpenDialog", &TComponent::StaticClassInfo(), {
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

bool TOpenDialog::Execute()
{
    const QStringList filters = NameFilters(FFilter);
    // Parented to the active window so it stays above a stay-on-top form.
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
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

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FFileName = dialog.selectedFiles().constFirst().toStdString();
    const auto chosenFilter = filters.indexOf(dialog.selectedNameFilter());
    if (chosenFilter >= 0)
        FFilterIndex = static_cast<int>(chosenFilter) + 1;
    return true;
}
