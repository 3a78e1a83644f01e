#include "platform/qt/TQtTextEngine.h"

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TFont.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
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
    // The size is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

int WholePixels(qreal Value)
{
    return static_cast<int>(std::lround(Value));
}

// A line as Qt shapes it, with every glyph at a whole pixel of the line and
// the advance that ends it: what is measured is what is drawn.
struct TShapedLine {
    QList<QGlyphRun> Runs; // positions from the line's left end, y on the baseline
    int Width = 0;
};

void MoveToWholePixels(QGlyphRun& Run, int Left)
{
    QList<QPointF> positions = Run.positions();
    for (QPointF& p : positions)
        p = QPointF(Left + WholePixels(p.x()), WholePixels(p.y()));
    Run.setPositions(positions);
}

// Qt's layout on its own expands a tab to the next tab stop; a caption's
// tab is the font's glyph for it, or nothing when the font has none.
void AddTab(TShapedLine& Shaped, const QFont& Font)
{
    const QRawFont raw = QRawFont::fromFont(Font);
    if (!raw.isValid() || !raw.supportsCharacter(QChar::Tabulation))
        return;
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar::Tabulation));
    if (glyphs.isEmpty() || glyphs.front() == 0)
        return;
    QGlyphRun tab;
    tab.setRawFont(raw);
    tab.setGlyphIndexes(glyphs);
    tab.setPositions({QPointF(Shaped.Width, 0)});
    tab.setUnderline(Font.underline());
    tab.setStrikeOut(Font.strikeOut());
    Shaped.Runs.push_back(tab);
    Shaped.Width += WholePixels(raw.advancesForGlyphIndexes(glyphs).front().x());
}

void AddPiece(TShapedLine& Shaped, const QFont& Font, const QString& Piece)
{
    if (Piece.isEmpty())
        return;
    QTextLayout layout(Piece, Font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    for (QGlyphRun run : line.glyphRuns()) {
        // The layout's runs stand on the line's baseline at its ascent.
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions)
            p.ry() -= line.ascent();
        run.setPositions(positions);
        MoveToWholePixels(run, Shaped.Width);
        Shaped.Runs.push_back(run);
    }
    Shaped.Width += WholePixels(line.horizontalAdvance());
}

TShapedLine Shape(const QFont& Font, std::string_view Line)
{
    TShapedLine shaped;
    const QString text = ToQString(Line);
    qsizetype start = 0;
    for (qsizetype tab = text.indexOf(QChar::Tabulation); tab >= 0;
         start = tab + 1, tab = text.indexOf(QChar::Tabulation, start)) {
        AddPiece(shaped, Font, text.mid(start, tab - start));
        AddTab(shaped, Font);
    }
    AddPiece(shaped, Font, text.mid(start));
    return shaped;
}

} // namespace

QFont QtFontOf(const TFont& Font)
{
    QFont font(QString::fromStdString(Font.Name()));
    font.setStyleStrategy(QFont::NoAntialias);
    // Hinted outlines have whole-pixel advances, so letters keep the even
    // spacing the font's designer gave them at small sizes.
    font.setHintingPreference(QFont::PreferFullHinting);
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
    return {metrics.ascent(), metrics.descent(), metrics.underlinePos(), std::max(1, metrics.lineWidth()),
            std::max(1, metrics.averageCharWidth())};
}

int TQtTextEngine::LineWidth(const TFont& Font, std::string_view Line) const
{
    return Shape(QtFontOf(Font), Line).Width;
}

void TQtTextEngine::DrawLine(const TFont& Font, std::string_view Line, const TPixelView& Target, int X, int Y,
                             std::uint32_t Pixel) const
{
    if (Target.Width <= 0 || Target.Height <= 0 || Line.empty())
        return;
    const QFont font = QtFontOf(Font);
    const TShapedLine shaped = Shape(font, Line);
    // The buffer's 0x00RRGGBB pixels are Qt's RGB32 layout: paint on them in place.
    QImage image(reinterpret_cast<uchar*>(Target.Pixels), Target.Width, Target.Height,
                 static_cast<qsizetype>(Target.Stride) * 4, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QColor::fromRgb(Rgb24(Pixel)));
    const QPointF baseline(X, Y + QFontMetrics(font).ascent());
    for (const QGlyphRun& run : shaped.Runs)
        painter.drawGlyphRun(baseline, run);
}

void InstallTextEngine()
{
    SetTextEngine(std::make_unique<TQtTextEngine>());
}
