// The registry of native event handlers, fed X events made here.
#include "platform/x11/NativeEventFilters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

xcb_generic_event_t eventOf(std::uint8_t type)
{
    xcb_generic_event_t event {};
    event.response_type = type;
    return event;
}

// A handler that notes its name and takes the event when told to.
NativeEventFilters::Handler noting(std::vector<std::string>& heard, std::string name, bool takes = false)
{
    // The vector is captured by reference, so it must be alive whenever the handler is called; the
    // name is copied.
    return [&heard, name, takes](const xcb_generic_event_t&) {
        heard.push_back(name);
        return takes;
    };
}

TEST(NativeEventFilters, HandlersHearTheirTypeInOrderUntilOneTakesTheEvent)
{
    NativeEventFilters filters;
    std::vector<std::string> heard;
    // The registrations are kept in variables because a handler is taken off when its registration
    // is destroyed.
    const auto expose = filters.Add(XCB_EXPOSE, noting(heard, "expose"));
    const auto first = filters.Add(XCB_KEY_PRESS, noting(heard, "first"));
    const auto taker = filters.Add(XCB_KEY_PRESS, noting(heard, "taker", true));
    const auto last = filters.Add(XCB_KEY_PRESS, noting(heard, "last"));
    EXPECT_TRUE(filters.Dispatch(eventOf(XCB_KEY_PRESS)));
    // "expose" is passed over for its type, "first" declines, "taker" takes the event and ends the
    // round, so "last" hears nothing. Dispatch returns true only when a handler took the event.
    EXPECT_EQ(heard, (std::vector<std::string> {"first", "taker"}));
    heard.clear();
    EXPECT_FALSE(filters.Dispatch(eventOf(XCB_EXPOSE)));
    EXPECT_FALSE(filters.Dispatch(eventOf(XCB_CONFIGURE_NOTIFY)));
    EXPECT_EQ(heard, (std::vector<std::string> {"expose"}));
}

TEST(NativeEventFilters, AnEventSentByAnotherClientIsOfItsOwnType)
{
    NativeEventFilters filters;
    std::vector<std::string> heard;
    const auto expose = filters.Add(XCB_EXPOSE, noting(heard, "expose", true));
    // The X server sets the top bit of the type on events sent with SendEvent. Expose is 12 and
    // arrives here as 140, yet must reach the handler for 12.
    EXPECT_TRUE(filters.Dispatch(eventOf(XCB_EXPOSE | 0x80)));
    EXPECT_EQ(heard.size(), 1u);
}

TEST(NativeEventFilters, AHandlerGoesWithItsRegistration)
{
    NativeEventFilters filters;
    std::vector<std::string> heard;
    auto kept = filters.Add(XCB_EXPOSE, noting(heard, "kept"));
    {
        const auto gone = filters.Add(XCB_EXPOSE, noting(heard, "gone", true));
    }
    // Moving hands the registration over without taking the handler off: "kept" still hears the
    // next event.
    NativeEventFilters::Registration moved = std::move(kept);
    EXPECT_FALSE(filters.Dispatch(eventOf(XCB_EXPOSE)));
    moved = filters.Add(XCB_EXPOSE, noting(heard, "replacement"));
    filters.Dispatch(eventOf(XCB_EXPOSE));
    EXPECT_EQ(heard, (std::vector<std::string> {"kept", "replacement"})) << "assigning took the old handler off";
}

TEST(NativeEventFilters, AHandlerTakenOffWhileAnEventIsHandledIsNotCalledForIt)
{
    NativeEventFilters filters;
    std::vector<std::string> heard;
    NativeEventFilters::Registration second;
    const auto first = filters.Add(XCB_KEY_PRESS, [&](const xcb_generic_event_t&) {
        heard.push_back("first");
        // Takes the second handler off in the middle of the round, so Dispatch must notice
        // removals made while it is calling handlers.
        second = {}; // as a window closed by its key goes with its handlers
        return false;
    });
    second = filters.Add(XCB_KEY_PRESS, noting(heard, "second"));
    EXPECT_FALSE(filters.Dispatch(eventOf(XCB_KEY_PRESS)));
    EXPECT_EQ(heard, (std::vector<std::string> {"first"}));
}

TEST(NativeEventFilters, ARegistrationOutlivingItsRegistryDoesNothing)
{
    auto filters = std::make_unique<NativeEventFilters>();
    std::vector<std::string> heard;
    NativeEventFilters::Registration outliving = filters->Add(XCB_EXPOSE, noting(heard, "expose"));
    // The registry goes first, so letting go of the registration below must not reach into it.
    filters.reset();
    outliving = {};
    EXPECT_TRUE(heard.empty());
}

} // namespace
