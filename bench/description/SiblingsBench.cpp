// A form whose description places N objects of one class side by side, read
// and loaded as the designer tool and the player read theirs, then freed.
// Each sibling's name is checked against the others and the last one is
// referred to from the first, so name look-ups are part of the cost. The
// counters give the heap each sibling holds once loaded.
#include "platform/base/ClassRegistry.h"
#include "platform/base/Exception.h"
#include "platform/base/TReader.h"
#include "platform/base/TStream.h"
#include "platform/graphics/TBitmap.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/TForm.h"
#include "region/Region.h"
#include "region/RgnData.h"
#include "shinebutton/ShineSpdBtn.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <string>

namespace {

std::string Hex(const std::vector<std::uint8_t>& Bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t b : Bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

// A 2 x 2 picture with one pixel of the figure, and its outline.
std::string RgnBtnBody()
{
    TBitmap glyph;
    glyph.SetPixelFormat(pf24bit);
    glyph.SetSize(2, 2);
    glyph.SetPixelColor(0, 0, RGB(255, 0, 0));
    TMemoryStream picture;
    glyph.SaveToStream(picture);
    return "    Glyph1.Data = {" + Hex(picture.Bytes()) + "}\n    RgnData = {" + Hex(EncodeRgnData({{0, 0, 1, 1}}))
           + "}\n    PopupMenu = M\n";
}

std::string Description(int Count, const std::string& ClassName, const std::string& Body)
{
    std::string text = "object F: TForm\n  Width = 200\n  Height = 100\n";
    for (int i = 0; i < Count; ++i)
        text += "  object C" + std::to_string(i) + ": " + ClassName + "\n" + Body + "  end\n";
    text += "  object M: TPopupMenu\n  end\nend\n";
    return text;
}

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

void Read(benchmark::State& State, const std::string& ClassName, const std::string& Body)
{
    const int count = static_cast<int>(State.range(0));
    const std::string text = Description(count, ClassName, Body);
    std::size_t held = 0;
    for (auto _ : State) {
        const std::size_t before = HeapInUse();
        std::unique_ptr<TComponent> form = ReadComponentTree(text);
        held = HeapInUse() - before;
        State.PauseTiming();
        form.reset();
        State.ResumeTiming();
    }
    State.SetComplexityN(count);
    State.counters["heap/sibling"] = static_cast<double>(held) / count;
}

void Timers(benchmark::State& State)
{
    Read(State, "TTimer", "");
}

void ShineButtons(benchmark::State& State)
{
    Read(State, "TShineSpeedButton", "    Caption = 'Go'\n");
}

// Each one joining the group tells every sibling: the square of the count,
// which the reader's limit on objects bounds.
void GroupedShineButtons(benchmark::State& State)
{
    Read(State, "TShineSpeedButton", "    Caption = 'Go'\n    GroupIndex = 1\n");
}

void RegionButtons(benchmark::State& State)
{
    Read(State, "TRgnBtn", RgnBtnBody());
}

// A description over the limit is refused as soon as the reader passes it.
void Refused(benchmark::State& State)
{
    const std::string text = Description(static_cast<int>(State.range(0)), "TRgnBtn", RgnBtnBody());
    for (auto _ : State) {
        try {
            ReadComponentTree(text);
            State.SkipWithError("read");
        } catch (const EReadError&) {
        }
    }
}

void Counts(benchmark::internal::Benchmark* Bench)
{
    // Up to the most a description may hold beside its form and menu.
    Bench->Arg(1000)->Arg(3000)->Arg(TReader::MaxObjects - 2)->Complexity()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(Timers)->Apply(Counts);
BENCHMARK(ShineButtons)->Apply(Counts);
BENCHMARK(GroupedShineButtons)->Apply(Counts);
BENCHMARK(RegionButtons)->Apply(Counts);
BENCHMARK(Refused)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The offscreen platform's note on every form's window mask, as the tool's.
    setenv("QT_LOGGING_RULES", "default.warning=false", 0);
    TApplication application(argc, argv);
    application.Initialize();
    RegisterPlatformClasses();
    RegisterRegionClasses();
    RegisterShineButtonClasses();
    RegisterClass<TForm>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
