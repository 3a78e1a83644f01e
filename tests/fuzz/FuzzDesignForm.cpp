// Any text as a description given to the designer's tool, through the code
// its commands run: loaded as they load it (the root's class from its object
// line, a plain form's handler names dropped), rendered as render does when
// it is a form, and its first controls that have looks painted in them as
// looks does. Each step either refuses with an error or succeeds; none may
// crash, leak or take memory beyond the bitmap limits.
#include "platform/base/Exception.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/qt/TForm.h"
#include "tests/fuzz/SmallArt.h"
#include "tools/design/ControlLooks.h"
#include "tools/design/DesignerApplication.h"
#include "tools/design/DesignerPictures.h"
#include "tools/design/StoredForm.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

// Looks reload the description once a look: a few controls are enough.
constexpr int LooksPainted = 2;

std::vector<std::string> controlsWithLooks(const TComponent& Root)
{
    std::vector<std::string> names;
    for (int i = 0; i < Root.ComponentCount() && int(names.size()) < LooksPainted; ++i)
        if (const auto* control = dynamic_cast<const TGraphicControl*>(Root.Components(i));
            control != nullptr && !LooksOf(*control).empty())
            names.push_back(control->Name());
    return names;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static DesignerApplication designer(TDesignerScreen::Offscreen);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> withLooks;
    try {
        std::unique_ptr<TComponent> root = LoadStoredForm(text, ResolveSmallArt);
        withLooks = controlsWithLooks(*root);
        ShapedFormPicture(DrawableForm(*root, "fuzz.dfm"));
    } catch (const std::exception&) {
        // Refusing is the expected answer to most inputs.
    }
    for (const std::string& name : withLooks)
        try {
            PaintLooksSheet(text, ResolveSmallArt, name);
        } catch (const std::exception&) {
        }
    return 0;
}
