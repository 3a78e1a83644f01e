// Any text as a stored description: refused with an error, or a component
// tree that, when it is a form, paints without fault. Binary values may name
// one small picture and its outline, so the frame controls get exercised too.
#include "platform/base/ClassRegistry.h"
#include "platform/base/Exception.h"
#include "platform/base/TReader.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/TForm.h"
#include "region/Region.h"
#include "shinebutton/ShineSpdBtn.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

// A 2 x 2 8-bit picture (one black pixel on white) and its outline.
std::vector<std::uint8_t> smallPicture()
{
    std::vector<std::uint8_t> bmp = {'B', 'M'};
    auto put32 = [&bmp](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bmp.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto put16 = [&bmp](std::uint16_t v) {
        bmp.push_back(std::uint8_t(v));
        bmp.push_back(std::uint8_t(v >> 8));
    };
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    put32(offset + 8);
    put32(0);
    put32(offset);
    put32(40);
    put32(2);
    put32(2);
    put16(1);
    put16(8);
    put32(0);
    put32(8);
    put32(0);
    put32(0);
    put32(256);
    put32(0);
    for (int i = 0; i < 256; ++i)
        put32(i == 0 ? 0x00FFFFFF : 0);
    for (std::uint8_t b : {0, 0, 0, 0, 1, 0, 0, 0}) // bottom row white, top row black then white
        bmp.push_back(b);
    return bmp;
}

std::vector<std::uint8_t> smallOutline()
{
    std::vector<std::uint8_t> block(48, 0);
    auto put32 = [&block](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            block[at + i] = std::uint8_t(v >> (8 * i));
    };
    put32(0, 32);
    put32(4, 1);
    put32(8, 1);
    put32(12, 16);
    put32(16, 0);
    put32(20, 0);
    put32(24, 1);
    put32(28, 1);
    put32(32, 0);
    put32(36, 0);
    put32(40, 1);
    put32(44, 1);
    return block;
}

std::vector<std::uint8_t> resolve(const std::string& name)
{
    if (name == "a.bmp")
        return smallPicture();
    if (name == "a.rgn")
        return smallOutline();
    throw Exception("資源 " + name + " がありません");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz_description";
    static char* argv[] = {name, nullptr};
    static TApplication application(argc, argv);
    RegisterRegionClasses();
    RegisterPlatformClasses();
    RegisterShineButtonClasses();
    RegisterClass<TForm>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        std::unique_ptr<TComponent> root = ReadComponentTree(text, resolve);
        if (auto* form = dynamic_cast<TForm*>(root.get()))
            form->PaintSurface();
    } catch (const std::exception&) {
        // Refusing is the expected answer to most inputs.
    }
    return 0;
}
