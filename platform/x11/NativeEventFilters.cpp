#include "platform/x11/NativeEventFilters.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>

#include <algorithm>

struct NativeEventFilters::Registration::Entry {
    std::uint8_t Type;
    Handler Handle;
    bool Registered = true;
};

namespace {

// Installed once per application; Qt's filter list drops it when it goes.
class ApplicationFilter : public QObject, public QAbstractNativeEventFilter {
public:
    explicit ApplicationFilter(QObject& Application) : QObject(&Application)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        return type == "xcb_generic_event_t" && Filters.Dispatch(*static_cast<const xcb_generic_event_t*>(message));
    }

    NativeEventFilters Filters;
};

} // namespace

// The walk asks for these every tick: each is looked up once per
// application, and asked again only of another one.
xcb_connection_t* ApplicationX11Connection()
{
    static QPointer<QCoreApplication> askedOf;
    static xcb_connection_t* answer = nullptr;
    if (askedOf.isNull() || askedOf != QCoreApplication::instance()) {
        askedOf = QCoreApplication::instance();
        auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        answer = x11 != nullptr ? x11->connection() : nullptr;
    }
    return answer;
}

NativeEventFilters* NativeEventFilters::ForApplication()
{
    if (ApplicationX11Connection() == nullptr)
        return nullptr;
    static QPointer<ApplicationFilter> made;
    QCoreApplication* application = QCoreApplication::instance();
    if (made.isNull() || made->parent() != application)
        made = new ApplicationFilter(*application); // owned by the application
    return &made->Filters;
}

NativeEventFilters::Registration NativeEventFilters::Add(std::uint8_t Type, Handler Handle)
{
    auto entry = std::make_shared<Registration::Entry>(Registration::Entry {Type, std::move(Handle)});
    FEntries.push_back(entry);
    return Registration(*this, entry);
}

bool NativeEventFilters::Dispatch(const xcb_generic_event_t& Event)
{
    const std::uint8_t type = Event.response_type & 0x7f;
    // A handler may register or remove handlers (a window that closes on a
    // key): the ones called are those registered when the event came.
    // Most events have no handler and allocate nothing here.
    std::vector<std::shared_ptr<Registration::Entry>> called;
    for (const auto& entry : FEntries)
        if (entry->Type == type)
            called.push_back(entry);
    for (const auto& entry : called)
        if (entry->Registered && entry->Handle(Event))
            return true;
    return false;
}

NativeEventFilters::Registration& NativeEventFilters::Registration::operator=(Registration&& Other) noexcept
{
    if (this != &Other) {
        Remove();
        FRegistry = Other.FRegistry;
        FEntry = std::move(Other.FEntry);
        Other.FRegistry = nullptr;
    }
    return *this;
}

NativeEventFilters::Registration::~Registration()
{
    Remove();
}

void NativeEventFilters::Registration::Remove()
{
    // An entry that has expired went with its registry.
    const std::shared_ptr<Entry> entry = FEntry.lock();
    FEntry.reset();
    if (!entry)
        return;
    entry->Registered = false;
    auto& entries = FRegistry->FEntries;
    entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
}
