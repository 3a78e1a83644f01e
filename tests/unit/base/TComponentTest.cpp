/*
 * Checks how components own, find and name one another. An owner keeps its components in creation
 * order, destroys them in reverse and passes its design state on to them. The destruction tests
 * use a component that logs its name as it dies.
 */
#include "platform/base/TComponent.h"
#include "tests/unit/base/ErrorMessage.h"
#include "tests/unit/base/TestComponents.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Notes its own destruction, to observe the owner's order.
class TTracked : public TComponent {
public:
    // Log is held by reference and written during destruction, so it has to be declared before the
    // owner and outlive it.
    TTracked(TComponent* AOwner, const std::string& Name, std::vector<std::string>& Log) : TComponent(AOwner), FLog(Log)
    {
        SetName(Name);
    }
    // This body runs before the base destructor, so the name can still be read and the components
    // this one owns are still alive.
    ~TTracked() override { FLog.push_back(Name()); }

private:
    std::vector<std::string>& FLog;
};

} // namespace

TEST(TComponentTest, OwnerListsItsComponentsInCreationOrder)
{
    TComponent owner(nullptr);
    auto* first = new TTestTimer(&owner);
    auto* second = new TTestMenu(&owner);
    ASSERT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(owner.Components(0), first);
    EXPECT_EQ(owner.Components(1), second);
    EXPECT_EQ(second->Owner(), &owner);
    EXPECT_EQ(owner.Owner(), nullptr);
    // With two components, index 2 is the first one out of range.
    EXPECT_EQ(ErrorMessage<EListError>([&] { owner.Components(2); }), "リストのインデックスが範囲を超えています (2)");
}

TEST(TComponentTest, OwnerDestroysItsComponentsLastCreatedFirst)
{
    std::vector<std::string> log;
    {
        TComponent owner(nullptr);
        auto* a = new TTracked(&owner, "A", log);
        new TTracked(a, "A1", log);
        new TTracked(&owner, "B", log);
    }
    // B was created last, so it goes first. A then logs itself before its base destructor destroys
    // A1, which is why the child comes after its owner.
    EXPECT_EQ(log, (std::vector<std::string> {"B", "A", "A1"}));
}

TEST(TComponentTest, DestroyingAnOwnedComponentTakesItOutOfItsOwner)
{
    std::vector<std::string> log;
    TComponent owner(nullptr);
    auto* a = new TTracked(&owner, "A", log);
    new TTracked(&owner, "B", log);
    // The owner has to forget the component here, or it would delete it a second time at the end
    // of the test.
    delete a;
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0)->Name(), "B");
}

TEST(TComponentTest, FindComponentMatchesNamesInAnyCase)
{
    TComponent owner(nullptr);
    auto* timer = new TTestTimer(&owner);
    timer->SetName("Timer1");
    new TTestTimer(&owner); // unnamed
    EXPECT_EQ(owner.FindComponent("TIMER1"), timer);
    EXPECT_EQ(owner.FindComponent("Timer2"), nullptr);
    // An empty name matches nothing, even though an unnamed timer exists.
    EXPECT_EQ(owner.FindComponent(""), nullptr);
    // A new name replaces the old one; a destroyed component's name is free.
    timer->SetName("Timer2");
    EXPECT_EQ(owner.FindComponent("Timer1"), nullptr);
    EXPECT_EQ(owner.FindComponent("timer2"), timer);
    delete timer;
    EXPECT_EQ(owner.FindComponent("Timer2"), nullptr);
    auto* again = new TTestTimer(&owner);
    again->SetName("Timer2");
    EXPECT_EQ(owner.FindComponent("TIMER2"), again);
}

TEST(TComponentTest, SetNameRefusesDuplicatesAndNonIdentifiers)
{
    TComponent owner(nullptr);
    new TTestTimer(&owner);
    owner.Components(0)->SetName("Timer1");
    auto* other = new TTestTimer(&owner);
    const struct {
        const char* name;
        const char* value;
        const char* message;
    } cases[] = {
        {"DuplicateInOtherCase", "timer1", "timer1 という名前のコンポーネントはすでにあります"},
        {"LeadingDigit", "1Timer", "'1Timer' はコンポーネント名として正しくありません"},
        {"Space", "Timer 2", "'Timer 2' はコンポーネント名として正しくありません"},
        {"NonAscii", "タイマー", "'タイマー' はコンポーネント名として正しくありません"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ErrorMessage<Exception>([&] { other->SetName(test.value); }), test.message) << test.name;
    // A refused name leaves the old one in place, here the empty one.
    EXPECT_EQ(other->Name(), "");
    owner.Components(0)->SetName("TIMER1"); // its own name in another case is no clash
}

TEST(TComponentTest, DesigningReachesOwnedComponentsAndThoseCreatedLater)
{
    TComponent owner(nullptr);
    auto* before = new TTestTimer(&owner);
    owner.SetDesigning(true);
    // Created after the owner entered design state, so it has to pick the state up from its owner
    // on construction.
    auto* after = new TTestTimer(&owner);
    EXPECT_TRUE(before->ComponentState().Contains(csDesigning));
    EXPECT_TRUE(after->ComponentState().Contains(csDesigning));
    owner.SetDesigning(false);
    EXPECT_TRUE(after->ComponentState().Empty());
}
