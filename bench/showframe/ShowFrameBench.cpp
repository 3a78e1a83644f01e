// Micro-benchmark: the client's own cost of showing one frame of the
// character window on the offscreen platform, where shape and move cost the
// X server nothing (bench_walk measures the real walk): the frame list's union and the window mask, then the repaint,
// cycling through all sixteen frames as the walk does through four.
#include "character/Zelvanowindow1.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/QtConversions.h"
#include "platform/qt/TMediaPlayer.h"
#include "region/Region.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// The character window, shown without its start dialog.
class ShownWindow {
public:
    ShownWindow() : FForm(std::make_unique<TForm1>(nullptr))
    {
        Form1 = FForm.get();
        FForm->Widget()->show();
        QCoreApplication::processEvents();
    }
    ~ShownWindow() { Form1 = nullptr; }
    TForm1& operator*() const { return *FForm; }
    TForm1* operator->() const { return FForm.get(); }

private:
    std::unique_ptr<TForm1> FForm;
};

double MeanRectangles(const TForm1& form)
{
    int total = 0;
    for (int n = 1; n <= 16; ++n)
        total += RegionRectCount(form.Frame(n)->RgnHandle());
    return total / 16.0;
}

void ShowFrame(TForm1& form, int number)
{
    form.RgnList1->Add(form.Frame(number));
    form.RgnList1->SetWndRgn();
}

// Add and SetWndRgn: the union of the listed frame, the z-order, the mask.
void BM_ShowFrameShape(benchmark::State& state)
{
    ShownWindow form;
    int frame = 0;
    for (auto _ : state) {
        ShowFrame(*form, frame % 16 + 1);
        ++frame;
    }
    state.counters["rectangles"] = MeanRectangles(*form);
    QCoreApplication::processEvents();
}
BENCHMARK(BM_ShowFrameShape)->Unit(benchmark::kMicrosecond);

// The whole of showing a frame: shape, then the window painted at once.
void BM_ShowFrame(benchmark::State& state)
{
    ShownWindow form;
    int frame = 0;
    for (auto _ : state) {
        ShowFrame(*form, frame % 16 + 1);
        form->Widget()->repaint();
        ++frame;
    }
    state.counters["rectangles"] = MeanRectangles(*form);
}
BENCHMARK(BM_ShowFrame)->Unit(benchmark::kMicrosecond);

// Qt's part of a repaint of an unchanged frame, with the form's painting in it.
void BM_RepaintOnly(benchmark::State& state)
{
    ShownWindow form;
    ShowFrame(*form, 6);
    for (auto _ : state)
        form->Widget()->repaint();
}
BENCHMARK(BM_RepaintOnly)->Unit(benchmark::kMicrosecond);

// Qt's floor for the same repaint: a masked widget of the window's size that
// draws a ready image of it.
class PreparedWidget : public QWidget {
public:
    explicit PreparedWidget(QImage Image) : FImage(std::move(Image)) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        QPainter painter(this);
        painter.drawImage(Event->rect().topLeft(), FImage, Event->rect());
    }

private:
    QImage FImage;
};

enum class MaskOn { Nothing, Widget, NativeWindow };

// Argument: where the frame's outline is set. On the widget, Qt clips the
// painting and the flush to its rectangles; on the native window only, the
// window system clips instead.
void BM_QtRepaintOfAReadyImage(benchmark::State& state)
{
    const auto maskOn = MaskOn(state.range(0));
    ShownWindow form;
    form->PaintSurface();
    PreparedWidget widget(ToQImage(form->Surface()));
    widget.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    widget.setGeometry(300, 20, form->Width(), form->Height());
    if (maskOn == MaskOn::Widget)
        widget.setMask(form->Widget()->mask());
    widget.show();
    if (maskOn == MaskOn::NativeWindow)
        widget.windowHandle()->setMask(form->Widget()->mask());
    QCoreApplication::processEvents();
    for (auto _ : state)
        widget.repaint();
}
BENCHMARK(BM_QtRepaintOfAReadyImage)
    ->ArgName("maskOn")
    ->Arg(int(MaskOn::Nothing))
    ->Arg(int(MaskOn::Widget))
    ->Arg(int(MaskOn::NativeWindow))
    ->Unit(benchmark::kMicrosecond);

// The least a frame's picture costs to bring to the window's pixel format:
// each palette index looked up once, row by row.
void BM_PaletteRowCopy(benchmark::State& state)
{
    ShownWindow form;
    const TBitmap& picture = *form->Frame(1)->RgnBitmap();
    std::uint32_t lookup[256];
    for (int i = 0; i < 256; ++i) {
        const TRGBQuad& q = picture.Palette()[std::size_t(i)];
        lookup[i] = std::uint32_t(q.Blue) | std::uint32_t(q.Green) << 8 | std::uint32_t(q.Red) << 16;
    }
    TBitmap out;
    out.SetPixelFormat(pf32bit);
    out.SetSize(picture.Width(), picture.Height());
    for (auto _ : state) {
        for (int y = 0; y < picture.Height(); ++y) {
            const std::uint8_t* in = picture.ScanLine(y);
            auto* row = reinterpret_cast<std::uint32_t*>(out.ScanLine(y));
            for (int x = 0; x < picture.Width(); ++x)
                row[x] = lookup[in[x]];
        }
        benchmark::DoNotOptimize(out.ScanLine(0));
    }
}
BENCHMARK(BM_PaletteRowCopy)->Unit(benchmark::kMicrosecond);

// The form's own painting of the shown frame into its back buffer.
void BM_PaintSurface(benchmark::State& state)
{
    ShownWindow form;
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ShowFrame(*form, frame % 16 + 1);
        ++frame;
        state.ResumeTiming();
        form->PaintSurface();
    }
}
BENCHMARK(BM_PaintSurface)->Unit(benchmark::kMicrosecond);

// One keyboard-walk tick: phase, frame and an 8-pixel move, then the
// pending paint delivered as the event loop would.
void BM_WalkTick(benchmark::State& state)
{
    ShownWindow form;
    std::uint16_t right = 0x27;
    form->FormKeyDown(&*form, right, {});
    for (auto _ : state) {
        form->Timer1Timer(&*form);
        if (form->Left() > 600)
            form->SetLeft(20);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_WalkTick)->Unit(benchmark::kMicrosecond);

// The offscreen platform keeps the mask but warns on every setMask that it
// cannot apply it natively; printing that would be most of what is timed.
void DropPlatformWarnings(QtMsgType, const QMessageLogContext&, const QString&)
{}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TMediaPlayer::SetDefaultOutput(SoundOutput::FakeRealTime());
    TApplication application(argc, argv);
    qInstallMessageHandler(DropPlatformWarnings);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
