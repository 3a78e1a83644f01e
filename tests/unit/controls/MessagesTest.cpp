// Messages by number: the message map and the inherited dispatch behind it,
// the notifications that property changes send, Broadcast, dialog
// characters, and the system calls the controls answer.
#include "platform/controls/SystemInput.h"
#include "platform/controls/VirtualKeyCodes.h"
#include "tests/support/LoggingControl.h"
#include "tests/support/ScriptedInput.h"

#include <gtest/gtest.h>

#include <memory>
#include "tests/support/NamedRows.h"

namespace {

// Checks how control messages travel: which number arrives, at which control, in what order and
// with what result. Many tests build a Family, a logging window with two children, name the
// message numbers to log, change a property or send a message, and then compare the shared log
// entry by entry. The MappedControl tests look at one control's own dispatch instead.
// SystemInputTest installs a scripted input behind the system calls and takes it out after each
// test. The log is Family's first member, so it outlives the window and the controls that write to
// it.
struct Family {
    EventLog log;
    LoggingWindow parent {log, "P"};
    std::unique_ptr<LoggingControl> first = std::make_unique<LoggingControl>(log, "First");
    std::unique_ptr<LoggingControl> second = std::make_unique<LoggingControl>(log, "Second");

    Family()
    {
        first->SetBounds(0, 0, 20, 20);
        second->SetBounds(20, 0, 20, 20);
        // The order of these two calls is the order in which a broadcast visits the children, so
        // First stands before Second in the expected logs.
        first->SetParent(&parent);
        second->SetParent(&parent);
    }
    // Messages are logged by number only when the number is in Watched, so a test calls this
    // before the action it measures.
    void watch(unsigned Msg)
    {
        parent.Writer.Watched.insert(Msg);
        first->Writer.Watched.insert(Msg);
        second->Writer.Watched.insert(Msg);
    }
};

// A message map as a control writes one: its own numbers first, the rest inherited.
class MappedControl : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    EventLog Log;

    void MouseDown(TMouseButton, TShiftState Shift, int, int) override
    {
        Log.push_back(Shift.Contains(ssDouble) ? "MouseDown double" : "MouseDown");
    }
    void DblClick() override { Log.push_back("DblClick"); }

protected:
    void Dispatch(TMessage& Message) override
    {
        // The two cases show both ways to treat a number: add to the inherited handling, or answer
        // without it. The default branch is needed as well; without it WM_LBUTTONDOWN would never
        // become a MouseDown call.
        switch (Message.Msg) {
        case 0x0203: // WM_LBUTTONDBLCLK: the inherited handling first, then its own
            TGraphicControl::Dispatch(Message);
            Log.push_back("WMLButtonDblClick");
            break;
        case 0xB000 + 12: // CM_ENABLEDCHANGED: replaces the inherited handling
            Log.push_back("CMEnabledChanged");
            // Perform returns Result to the sender, so a 7 there proves that this case gave the
            // answer.
            Message.Result = 7;
            break;
        default: TGraphicControl::Dispatch(Message); break;
        }
    }
};

TEST(MessageMap, HandlesItsNumbersAndPassesTheRestToTheInheritedDispatch)
{
    MappedControl control(nullptr);
    // csClickEvents is left out, so the inherited double click handling calls MouseDown but not
    // DblClick.
    control.SetControlStyle({csCaptureMouse, csDoubleClicks});
    control.Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeMousePos(1, 1));
    EXPECT_EQ(control.Perform(CM_ENABLEDCHANGED, 0, 0), 7);
    control.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeMousePos(1, 1));
    EXPECT_EQ(control.Log, (EventLog {"MouseDown double", "WMLButtonDblClick", "CMEnabledChanged", "MouseDown"}));
}

TEST(MessageMap, DoubleClickReachesAControlWithoutDoubleClicksAsAPress)
{
    MappedControl control(nullptr);
    control.SetControlStyle({csCaptureMouse, csClickEvents});
    control.Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeMousePos(1, 1));
    // Dispatch adds WMLButtonDblClick for each 0x0203 it receives. That entry is absent here, so
    // the message had already become a plain press when it reached the map.
    EXPECT_EQ(control.Log, (EventLog {"MouseDown"}));
}

TEST(MessageMap, InheritedDoubleClickCallsDblClickOnlyWithClickEvents)
{
    MappedControl withClicks(nullptr);
    withClicks.SetControlStyle({csDoubleClicks, csClickEvents});
    withClicks.Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
    // The inherited handling makes the first two calls, the press and then DblClick; the map's own
    // entry follows once that handling has returned.
    EXPECT_EQ(withClicks.Log, (EventLog {"MouseDown double", "DblClick", "WMLButtonDblClick"}));
}

TEST(MessageNumbers, AreTheOnesTheButtonsAreWrittenAgainst)
{
    EXPECT_EQ(WM_LBUTTONDBLCLK, 0x0203u);
    // The two arrays are read in parallel, so an entry added to one needs its partner at the same
    // index and a new loop bound. CM_ENABLEDCHANGED, for example, sits at index 1 with offset 12,
    // which gives 0xB00C, the number MappedControl spells out in its switch.
    const unsigned numbers[] = {CM_DIALOGCHAR, CM_ENABLEDCHANGED, CM_FONTCHANGED,   CM_TEXTCHANGED,
                                CM_MOUSEENTER, CM_MOUSELEAVE,     CM_BUTTONPRESSED, CM_SYSCOLORCHANGE};
    const unsigned offsets[] = {6, 12, 14, 18, 19, 20, 24, 36};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(numbers[i], 0xB000u + offsets[i]) << i;
}

TEST(MouseMessages, CarryPointsLeftOfAndAboveTheControl)
{
    // A captured drag can report points left of or above the control, so the sign has to survive
    // the packing. Read back as an unsigned 16-bit value, -5 would be 65531.
    EXPECT_EQ(MousePosX(MakeMousePos(-5, 7)), -5);
    EXPECT_EQ(MousePosY(MakeMousePos(-5, -7)), -7);
    EXPECT_EQ(MousePosX(MakeMousePos(32767, 0)), 32767);
}

TEST(Notifications, EnabledChangedComesOncePerChange)
{
    Family family;
    family.watch(CM_ENABLEDCHANGED);
    family.first->SetEnabled(false);
    // Setting the value it already has sends nothing, so three calls give two messages.
    family.first->SetEnabled(false);
    family.first->SetEnabled(true);
    EXPECT_EQ(family.log, (EventLog {"First CM_ENABLEDCHANGED", "First CM_ENABLEDCHANGED"}));
}

TEST(Notifications, TextChangedComesWhenTheCaptionChanges)
{
    Family family;
    family.watch(CM_TEXTCHANGED);
    family.first->SetCaption("&Open");
    family.first->SetCaption("&Open");
    EXPECT_EQ(family.first->Caption(), "&Open");
    EXPECT_EQ(family.log, (EventLog {"First CM_TEXTCHANGED"}));
}

TEST(Notifications, TheCaptionFollowsTheNameOnlyWithSetCaption)
{
    EventLog log;
    LoggingControl named(log, "Button1");
    EXPECT_EQ(named.Caption(), "Button1");
    named.SetCaption("&Open");
    // The caption no longer equals the name at this point, so renaming must leave it alone.
    named.SetName("Button2");
    EXPECT_EQ(named.Caption(), "&Open") << "a caption of its own stays";

    LoggingControl plain(log, "");
    // SetControlStyle replaces the whole set, and this one leaves out the flag that ties the
    // caption to the name.
    plain.SetControlStyle({csCaptureMouse, csOpaque, csDoubleClicks});
    plain.SetName("Button3");
    EXPECT_EQ(plain.Caption(), "");
}

TEST(Notifications, FontChangesReachTheControlAndTheChildrenThatFollowTheParent)
{
    Family family;
    family.watch(CM_FONTCHANGED);
    family.second->Font()->SetName("IPAGothic"); // its own font from now on
    // Giving Second its own font is a font change too; clearing the log leaves only what the
    // parent's change causes.
    family.log.clear();

    family.parent.Font()->SetHeight(-20);

    EXPECT_EQ(family.log, (EventLog {"P CM_FONTCHANGED", "First CM_FONTCHANGED"}));
    EXPECT_EQ(family.first->Font()->Height(), -20);
    EXPECT_TRUE(family.first->ParentFont());
    // Second keeps the height it had before, while First has taken -20 from the window.
    EXPECT_EQ(family.second->Font()->Height(), -12);
    EXPECT_FALSE(family.second->ParentFont());
}

TEST(Notifications, FollowingTheParentsFontAgainTakesItAtOnce)
{
    Family family;
    family.parent.Font()->SetName("IPAGothic");
    family.second->Font()->SetName("DejaVu Sans");
    // The parent's font does not change after this call, so the name Second shows next must have
    // been taken during the call itself.
    family.second->SetParentFont(true);
    EXPECT_EQ(family.second->Font()->Name(), "IPAGothic");
    EXPECT_TRUE(family.second->ParentFont());
}

TEST(Notifications, AChildTakesItsNewParentsFont)
{
    Family family;
    family.parent.Font()->SetColor(clRed);
    LoggingControl late(family.log, "Late");
    late.SetParent(&family.parent);
    EXPECT_EQ(late.Font()->Color(), clRed);
    // The test owns late, not the window, so it is detached before it goes out of scope.
    late.SetParent(nullptr);
}

TEST(Notifications, ShowHintFollowsTheParentUntilSetItself)
{
    Family family;
    family.parent.SetShowHint(true);
    EXPECT_TRUE(family.first->ShowHint());
    family.second->SetShowHint(false);
    EXPECT_FALSE(family.second->ParentShowHint());
    // Going to false and back to true makes two real changes on the parent, and Second must ignore
    // both.
    family.parent.SetShowHint(false);
    family.parent.SetShowHint(true);
    EXPECT_TRUE(family.first->ShowHint());
    EXPECT_FALSE(family.second->ShowHint());
}

TEST(Broadcast, ReachesEveryChildInOrderUntilOneAnswers)
{
    Family family;
    family.watch(CM_BUTTONPRESSED);
    TMessage message {CM_BUTTONPRESSED, 3, 0, 0};
    family.parent.Broadcast(message);
    // The window is watched too but has no entry: Broadcast goes to the children only. Neither
    // child answers, so both are visited.
    EXPECT_EQ(family.log, (EventLog {"First CM_BUTTONPRESSED 3", "Second CM_BUTTONPRESSED 3"}));

    family.log.clear();
    // A number in Taken makes First answer with Result 1, which ends the broadcast before Second.
    family.first->Writer.Taken.insert(CM_BUTTONPRESSED);
    family.parent.Broadcast(message);
    EXPECT_EQ(message.Result, 1);
    EXPECT_EQ(family.log, (EventLog {"First CM_BUTTONPRESSED 3"}));
}

TEST(Broadcast, SysColorChangeSentToAWindowReachesAllItsControls)
{
    Family family;
    family.watch(CM_SYSCOLORCHANGE);
    family.parent.Perform(CM_SYSCOLORCHANGE, 0, 0);
    // Sent with Perform, the message is handled by the window first and then passed on to its
    // children.
    EXPECT_EQ(family.log, (EventLog {"P CM_SYSCOLORCHANGE", "First CM_SYSCOLORCHANGE", "Second CM_SYSCOLORCHANGE"}));
}

TEST(Broadcast, ReachesATemporarySiblingWhileItIsInserted)
{
    Family family;
    family.watch(CM_BUTTONPRESSED);
    auto proxy = std::make_unique<LoggingControl>(family.log, "Proxy");
    proxy->Writer.Watched.insert(CM_BUTTONPRESSED);
    family.parent.InsertControl(proxy.get());
    EXPECT_EQ(proxy->Parent(), &family.parent);
    family.parent.NotifyControls(CM_BUTTONPRESSED);
    // The proxy is taken out before it is destroyed, so the second notification finds only the two
    // permanent children.
    family.parent.RemoveControl(proxy.get());
    EXPECT_EQ(proxy->Parent(), nullptr);
    EXPECT_EQ(family.parent.ControlCount(), 2);
    proxy.reset();
    family.parent.NotifyControls(CM_BUTTONPRESSED);
    EXPECT_EQ(family.log, (EventLog {"First CM_BUTTONPRESSED", "Second CM_BUTTONPRESSED", "Proxy CM_BUTTONPRESSED",
                                     "First CM_BUTTONPRESSED", "Second CM_BUTTONPRESSED"}));
}

TEST(DialogChars, AreOfferedToTheControlsBeforeOnKeyPress)
{
    Family family;
    family.watch(CM_DIALOGCHAR);
    family.parent.OnKeyPress = [&](TObject*, std::uint32_t& Key) {
        family.log.push_back("OnKeyPress " + std::to_string(Key));
    };
    family.parent.KeyChar('o');
    // 111 is the code of 'o'. Nobody takes the character, so it passes the window and both
    // children and ends at OnKeyPress.
    EXPECT_EQ(family.log, (EventLog {"P CM_DIALOGCHAR 111", "First CM_DIALOGCHAR 111", "Second CM_DIALOGCHAR 111",
                                     "OnKeyPress 111"}));

    family.log.clear();
    family.first->Writer.Taken.insert(CM_DIALOGCHAR);
    family.parent.KeyChar('o');
    // Once First takes the character, neither Second nor OnKeyPress hears of it.
    EXPECT_EQ(family.log, (EventLog {"P CM_DIALOGCHAR 111", "First CM_DIALOGCHAR 111"}));
}

class SystemInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        input.DoubleClickMs = 400;
        SetInputSource(&input);
    }
    // The source is a bare pointer to a member of this fixture, so it has to be withdrawn before
    // the fixture is destroyed.
    void TearDown() override { SetInputSource(nullptr); }
    TScriptedInput input;
};

TEST_F(SystemInputTest, MouseMessagesCarryShiftAndAltFromTheKeyboardState)
{
    Family family;
    input.Held = {VK_SHIFT, VK_MENU};
    family.parent.MouseInput().ButtonDown(mbLeft, {5, 5}, 0, {mbLeft});
    family.parent.MouseInput().ButtonUp(mbLeft, {5, 5}, {});
    // The caller passes only the left button; shift and alt come from the keys in Held. The first
    // entry is enough, as later ones concern the enter, the click and the release.
    EXPECT_EQ(family.log.front(), "First down left [shift alt L] 5,5");
}

TEST_F(SystemInputTest, AnswersTheCursorAndTheDoubleClickSettings)
{
    input.Cursor = {300, 400};
    EXPECT_EQ(GetCursorPos(), (TPoint {300, 400}));
    EXPECT_EQ(GetDoubleClickTime(), 400);
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
    input.Held.insert(VK_SHIFT);
    // A held key is reported as a negative value and a key that is up as 0, so callers test the
    // sign.
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
}

TEST_F(SystemInputTest, FindDragTargetFindsTheControlUnderAScreenPoint)
{
    Family family;
    family.parent.SetBounds(100, 200, 60, 40);
    input.Window = &family.parent;
    // The window starts at (100,200), so (125,205) is (25,5) inside it, which falls on Second. The
    // next point is (50,5), beyond both children, and finds the window.
    EXPECT_EQ(FindDragTarget({125, 205}, false), family.second.get());
    EXPECT_EQ(FindDragTarget({150, 205}, false), &family.parent);
    family.second->SetEnabled(false);
    EXPECT_EQ(FindDragTarget({125, 205}, false), &family.parent);
    // The second argument admits disabled controls; with false, the search passes over Second and
    // ends at the window behind it.
    EXPECT_EQ(FindDragTarget({125, 205}, true), family.second.get());
    input.Window = nullptr;
    EXPECT_EQ(FindDragTarget({125, 205}, true), nullptr);
}

TEST(ScreenCoordinates, FollowTheParentsToTheWindow)
{
    Family family;
    family.parent.SetBounds(100, 200, 60, 40);
    // The offsets add up along the parents: 100 + 20 + 3 = 123 and 200 + 0 + 4 = 204.
    EXPECT_EQ(family.second->ClientToScreen({3, 4}), (TPoint {123, 204}));
    EXPECT_EQ(family.second->ScreenToClient({123, 204}), (TPoint {3, 4}));
    EXPECT_EQ(family.parent.ScreenToClient({90, 190}), (TPoint {-10, -10}));
}

TEST(Regions, PtInRegionAnswersFalseForNoRegion)
{
    EXPECT_FALSE(PtInRegion(nullptr, 0, 0));
    const UniqueRgn region = CreateRectRgn(0, 0, 4, 4);
    EXPECT_TRUE(PtInRegion(region.get(), 3, 3));
    // The right and bottom edges do not belong to the region, so x 3 is inside and x 4 is not.
    EXPECT_FALSE(PtInRegion(region.get(), 4, 3));
}

} // namespace
