// zelvano-design show DESCRIPTION
// Shows a stored form as a live window at its stored place and size, its
// controls working, and prints every mouse and click event of every control
// as it fires: "NAME.EVENT", then for buttons " Down=True|False" and for
// shine buttons the state name. Closing the window ends the command with 0.
#include "tools/design/Commands.h"
#include "tools/design/DesignerApplication.h"
#include "tools/design/StoredForm.h"

#include "character/Zelvanowindow1.h"
#include "gallery/TGalleryForm.h"
#include "gallery/TGalleryLabel.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/ShownName.h"
#include "platform/base/TClassInfo.h"
#include "platform/base/TReader.h"
#include "platform/base/TStream.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/TForm.h"
#include "region/Region.h"
#include "shinebutton/ShineSpdBtn.h"

#include <QApplication>

#include <filesystem>
#include <iostream>

namespace {

// A plain form's handler bindings are dropped when it loads (StoredForm.h);
// the printed events stand in for them.
std::unique_ptr<TComponent> load(const std::string& text, const TBinaryResolver& resolver)
{
    return LoadStoredForm(text, resolver);
}

std::string buttonStatus(const TComponent& component)
{
    if (const auto* shine = dynamic_cast<const TShineSpeedButton*>(&component))
        return std::string(" Down=") + (shine->Down() ? "True " : "False ")
               + *ShineButtonStateIdents().IdentOf(shine->State());
    if (const auto* speed = dynamic_cast<const TSpeedButton*>(&component))
        return std::string(" Down=") + (speed->Down() ? "True" : "False");
    return {};
}

void print(const TComponent& component, const std::string& event)
{
    std::cout << component.Name() << "." << event << buttonStatus(component) << std::endl;
}

// The root's handler a description bound to the event, as a callable, or none.
std::any boundHandler(TComponent& root, const TPropertyInfo& property, const TComponent& component)
{
    const std::string name = property.GetHandlerName(component);
    if (name.empty())
        return {};
    const THandlerInfo* handler = root.ClassInfo().FindHandler(name);
    return handler != nullptr ? handler->Bind(root) : std::any();
}

// Binds the event to one that prints, then runs what was bound before;
// false when the event has another signature.
template <class... Args>
bool bindPrinting(TComponent& root, TComponent& component, const TPropertyInfo& property)
{
    using Function = std::function<void(Args...)>;
    const std::any before = boundHandler(root, property, component);
    const Function* previous = std::any_cast<Function>(&before);
    if (before.has_value() && previous == nullptr)
        return false;
    Function handler = [&component, event = property.Name(), next = previous ? *previous : Function()](Args... args) {
        print(component, event);
        if (next)
            next(args...);
    };
    return property.BindHandler(component, std::any(handler), property.GetHandlerName(component));
}

void printEventsOf(TComponent& root, TComponent& component)
{
    static const std::vector<std::string> printed {"OnClick",      "OnDblClick",  "OnMouseEnter",
                                                   "OnMouseLeave", "OnMouseDown", "OnMouseUp"};
    for (const TPropertyInfo* property : component.ClassInfo().AllProperties()) {
        if (property->Kind() != TPropertyKind::Event
            || std::find(printed.begin(), printed.end(), property->Name()) == printed.end())
            continue;
        bindPrinting<TObject*>(root, component, *property)
            || bindPrinting<TObject*, TMouseButton, TShiftState, int, int>(root, component, *property)
            || bindPrinting<TObject*, TShiftState, int, int>(root, component, *property);
    }
}

void printEvents(TComponent& root)
{
    for (int i = 0; i < root.ComponentCount(); ++i)
        if (dynamic_cast<TControl*>(root.Components(i)) != nullptr)
            printEventsOf(root, *root.Components(i));
}

} // namespace

int RunShow(const Arguments& args)
{
    if (args.size() != 1) {
        std::cerr << "usage: zelvano-design show DESCRIPTION\n";
        return 2;
    }
    DesignerApplication designer(TDesignerScreen::Display);
    TApplication& application = designer.Application();
    try {
        const std::vector<std::uint8_t> bytes = ReadFileBytes(args[0]);
        std::unique_ptr<TComponent> root = load({bytes.begin(), bytes.end()}, ResolverFor(args[0]));
        auto* form = dynamic_cast<TForm*>(root.get());
        if (form == nullptr)
            throw Exception(ShownName(args[0]) + " はフォームの説明ではありません");
        printEvents(*root);
        // The gallery tells its events in a status line; here the printed lines do.
        if (auto* gallery = dynamic_cast<TGalleryForm*>(form); gallery != nullptr && gallery->StatusLine != nullptr)
            gallery->StatusLine->SetVisible(false);
        const TNotifyEvent closing = form->OnClose;
        form->OnClose = [closing, &application](TObject* Sender) {
            closing(Sender);
            application.Terminate();
        };
        form->Show();
        application.Qt()->exec();
        root.reset();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
