#include "platform/x11/SelectionOwnerWatch.h"

#include <QGuiApplication>
#include <QObject>
#include <QPointer>

#include <X11/Xlib.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

template <class Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

// Qt's default screen, the one its windows open on.
int ApplicationScreen()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr && x11->display() != nullptr ? DefaultScreen(x11->display()) : 0;
}

xcb_window_t RootOfScreen(xcb_connection_t* server, int number)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(server));
    for (int i = 0; i < number && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    return screens.data->root;
}

// Made once per application and manager; Qt's object tree deletes it with the application.
class ApplicationWatch : public QObject {
public:
    ApplicationWatch(QObject& Application, xcb_connection_t* Server, NativeEventFilters& Filters,
                     const std::string& Selection, int Screen)
        : QObject(&Application), Watch(Server, Filters, Selection, Screen)
    {}
    SelectionOwnerWatch Watch;
};

} // namespace

SelectionOwnerWatch* SelectionOwnerWatch::ForApplication(Manager Watched)
{
    xcb_connection_t* server = ApplicationX11Connection();
    NativeEventFilters* filters = NativeEventFilters::ForApplication();
    if (server == nullptr || filters == nullptr)
        return nullptr;
    // Asked every tick by the walk: made once per application and manager.
    static QPointer<ApplicationWatch> made[2];
    QPointer<ApplicationWatch>& watch = made[Watched == Manager::Window ? 0 : 1];
    QCoreApplication* application = QCoreApplication::instance();
    if (watch.isNull() || watch->parent() != application) {
        const int screen = ApplicationScreen();
        const std::string selection = (Watched == Manager::Window ? "WM_S" : "_NET_WM_CM_S") + std::to_string(screen);
        // owned by the application
        watch = new ApplicationWatch(*application, server, *filters, selection, screen);
    }
    return &watch->Watch;
}

SelectionOwnerWatch::SelectionOwnerWatch(xcb_connection_t* Server, NativeEventFilters& Filters,
                                         const std::string& Selection, int Screen)
{
    const ReplyOf<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(Server, xcb_intern_atom(Server, 0, std::uint16_t(Selection.size()), Selection.c_str()),
                              nullptr),
        &std::free);
    if (!atom)
        return;
    FSelection = atom->atom;
    // Asked for the news first, then for the owner: a change between the two
    // is told after the answer.
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(Server, &xcb_xfixes_id);
    if (xfixes != nullptr && xfixes->present) {
        // Qt stated the version it speaks on this connection when it opened
        // it; stating another would change what the server keeps for Qt.
        const std::uint8_t notify = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
        FRegistration = Filters.Add(notify, [this](const xcb_generic_event_t& event) {
            return OwnerChanged(reinterpret_cast<const xcb_xfixes_selection_notify_event_t&>(event));
        });
        xcb_xfixes_select_selection_input(Server, RootOfScreen(Server, Screen), FSelection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    }
    const ReplyOf<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(Server, xcb_get_selection_owner(Server, FSelection), nullptr), &std::free);
    FRuns = owner && owner->owner != XCB_NONE;
}

SelectionOwnerWatch::Subscription SelectionOwnerWatch::Listen(Listener Hear)
{
    auto kept = std::make_shared<const Listener>(std::move(Hear));
    FListeners.push_back(kept);
    return kept;
}

bool SelectionOwnerWatch::OwnerChanged(const xcb_xfixes_selection_notify_event_t& Notify)
{
    if (Notify.selection != FSelection)
        return false;
    const bool runs = Notify.owner != XCB_NONE;
    if (runs == FRuns)
        return true;
    FRuns = runs;
    // A listener may subscribe or go while it is told.
    std::erase_if(FListeners, [](const auto& listener) { return listener.expired(); });
    std::vector<Subscription> told;
    for (const auto& listener : FListeners)
        if (Subscription kept = listener.lock())
            told.push_back(std::move(kept));
    for (const Subscription& listener : told)
        (*listener)(runs);
    return true;
}
