// Any text as a stored description: refused with an error, or a component
// tree that, when it is a form, paints without fault. Binary values may name
// one small picture and its outline (SmallArt.h).
#include "platform/base/ClassRegistry.h"
#include "platform/base/Exception.h"
#include "platform/base/TReader.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/TForm.h"
#include "region/Region.h"
#include "shinebutton/ShineSpdBtn.h"
#include "tests/fuzz/SmallArt.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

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
        std::unique_ptr<TComponent> root = ReadComponentTree(text, ResolveSmallArt);
        if (auto* form = dynamic_cast<TForm*>(root.get()))
            form->PaintSurface();
    } catch (const std::exception&) {
        // Refusing is the expected answer to most inputs.
    }
    return 0;
}
