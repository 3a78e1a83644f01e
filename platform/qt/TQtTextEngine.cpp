#include "platform/qt/TQtTextEngine.h"

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TFont.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace {

// The window system's default when a font asks for no particular height.
constexpr int DefaultPixelSize = 12;
// The tallest characters asked of Qt: a stored height may be any int, and no
// picture is taller than a bitmap's largest side.
constexpr int MaxPixelSize = TBitmap::MaxSide;

int PixelSizeOf(std::int64_t Height)
{
    return static_cast<int>(std::clamp<std::int64_t>(Height, 1, MaxPixelSize));
}

QString ToQString(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

} // namespace

QFont QtFontOf(const TFont& Font)
{
    QFont font(QString::fromStdString(Font.Name()));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setBold(Font.Style().Contains(fsBold));
    font.setItalic(Font.Style().Contains(fsItalic));
    font.setUnderline(Font.Style().Contains(fsUnderline));
    font.setStrikeOut(Font.Style().Contains(fsStrikeOut));
    const std::int64_t height = Font.Height();
    if (height < 0) {
        font.setPixelSize(PixelSizeOf(-height));
    } else if (height > 0) {
        // A cell height: scale the character height until the cell fits.
        font.setPixelSize(PixelSizeOf(height));
        const int cell = QFontMetrics(font).height();
        if (cell > height)
            font.setPixelSize(PixelSizeOf(height * font.pixelSize() / cell));
    } else {
        font.setPixelSize(DefaultPixelSize);
    }
    return font;
}

TTextMetrics TQtTextEngine::Metrics(const TFont& Font) const
{
    const QFontMetrics metrics(QtFontOf(Font));
    return {metrics.ascent(), metrics.descent(), metrics.underlinePos(), std::max(1, metrics.lineWidth())};
}

int TQtTextEngine::LineWidth(const TFont& Font, std::string_view Line) const
{
    return QFontMetrics(QtFontOf(Font)).horizontalAdvance(ToQString(Line));
}

void TQtTextEngine::DrawLine(const TFont& Font, std::string_view Line, const TPixelView& Target, int X, int Y,
                             std::uint32_t Pixel) const
{
    if (Target.Width <= 0 || Target.Height <= 0 || Line.empty())
        return;
    // The buffer's 0x00RRGGBB pixels are Qt's RGB32 layout: paint on them in place.
    QImage image(reinterpret_cast<uchar*>(Target.Pixels), Target.Width, Target.Height,
                 static_cast<qsizetype>(Target.Stride) * 4, QImage::Format_RGB32);
    const QFont font = QtFontOf(Font);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(Rgb24(Pixel)));
    painter.drawText(X, Y + QFontMetrics(font).ascent(), ToQString(Line));
}

void InstallTextEngine()
{
    SetTextEngine(std::make_unique<TQtTextEngine>());
}
