#include "platform/qt/FileDialogLook.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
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

namespace {

// The columns of the dialog's list (QFileSystemModel's).
enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn, ColumnCount };

// The width a cell of the list takes for this text, as its delegate sizes it.
int CellWidth(const QTreeView& View, const QString& Text, bool WithIcon = false)
{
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
    for (int power = 0; power <= 4; ++power)
        samples << QLocale::system().formattedDataSize(qint64(std::pow(1024.0, power + 1)) - 1);
    return samples;
}

// The widest date and time of the locale's short form: two-digit fields.
QStringList DateSamples()
{
    const QDateTime late(QDate(2000, 12, 28), QTime(23, 58, 58));
    return {QLocale::system().toString(late, QLocale::ShortFormat)};
}

// The types of the files the filters show, and a folder's.
QStringList TypeSamples(const QFileDialog& Dialog)
{
    QStringList samples {TranslatedFolderTypes().type(QFileInfo(QDir::tempPath()))};
    const QMimeDatabase types;
    static const QRegularExpression patterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    for (const QString& filter : Dialog.nameFilters()) {
        const QRegularExpressionMatch match = patterns.match(filter);
        if (!match.hasMatch())
            continue;
        for (const QString& pattern : match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QMimeType type = types.mimeTypeForFile(
                QString(pattern).replace(QLatin1Char('*'), QStringLiteral("x")), QMimeDatabase::MatchExtension);
            if (!type.isDefault())
                samples << (type.comment().isEmpty() ? type.name() : type.comment());
        }
    }
    return samples;
}

// A long file name: twenty full-width characters after the icon.
int NameWidth(const QTreeView& View)
{
    return CellWidth(View, QString(20, QChar(0x3042)), true);
}

// Once the dialog is laid out (its Show comes before it is mapped), widens
// it by what its list lacks for the columns side by side.
class WidenWhenShown : public QObject {
public:
    WidenWhenShown(QFileDialog& Dialog, QTreeView& View) : QObject(&Dialog), FDialog(Dialog), FView(View) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == &FDialog && Event->type() == QEvent::Show) {
            const int lacking = NeededWidth() - FView.width();
            if (lacking > 0) {
                int width = FDialog.width() + lacking;
                if (const QScreen* screen = FDialog.screen())
                    width = std::min(width, screen->availableGeometry().width());
                FDialog.resize(width, FDialog.height());
            }
            deleteLater();
        }
        return false;
    }

private:
    int NeededWidth() const
    {
        const QHeaderView& header = *FView.header();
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

QString TranslatedFolderTypes::type(const QFileInfo& Info) const
{
    if (Info.isRoot())
        return QCoreApplication::translate("QFileDialog", "Drive");
    if (Info.isDir())
        return QCoreApplication::translate("QFileDialog", "Folder");
    return QFileIconProvider::type(Info);
}

void FitFileDialogColumns(QFileDialog& Dialog)
{
    auto* view = Dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr || view->header()->count() < ColumnCount)
        return;
    QHeaderView& header = *view->header();
    const int widths[ColumnCount] = {NameWidth(*view), WidestCell(*view, SizeSamples()),
                                     WidestCell(*view, TypeSamples(Dialog)), WidestCell(*view, DateSamples())};
    for (int column = 0; column < ColumnCount; ++column)
        header.resizeSection(column, std::max(widths[column], header.sectionSizeHint(column)));
    Dialog.installEventFilter(new WidenWhenShown(Dialog, *view));
}
