// The properties every control publishes, with their defaults and storing
// rules, through stored descriptions.
#include "platform/base/ClassRegistry.h"
#include "platform/base/TClassInfo.h"
#include "platform/base/TReader.h"
#include "platform/base/TWriter.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/controls/TWinControl.h"

#include <gtest/gtest.h>

namespace {

// Plays the part of a container whose own methods serve as event handlers, so that a description
// can refer to them by name.
class TSamplePanel : public TWinControl {
public:
    using TWinControl::TWinControl;
    // The description is a function-local static, built on the first call and shared afterwards.
    // It points to the description of TWinControl, lists three properties declared by TControl and
    // pairs each handler's name with a member function. The name must match the text after the
    // equals sign in a line such as OnDragDrop = ButtonDragDrop.
    static const TClassInfo& StaticClassInfo()
    {
        static const TClassInfo info(
            "TSamplePanel", &TWinControl::StaticClassInfo(),
            {TControl::CaptionProperty(), TControl::FontProperty(), TControl::ParentFontProperty()},
            {Handler<TSamplePanel>("ButtonDragDrop", &TSamplePanel::ButtonDragDrop),
             Handler<TSamplePanel>("ButtonStartDrag", &TSamplePanel::ButtonStartDrag)});
        return info;
    }
    // Overridden so that code holding only a base reference reaches this class's description;
    // without it the parent's would be returned.
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // The handler bodies are empty because the tests check only that events are bound and written
    // back by name; they do not fire them.
    void ButtonDragDrop(TObject*, TObject*, int, int) {}
    void ButtonStartDrag(TObject*, TDragObject*&) {}
};

class TSampleButton : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    static const TClassInfo& StaticClassInfo()
    {
        static const TClassInfo info(
            "TSampleButton", &TGraphicControl::StaticClassInfo(),
            {TControl::CaptionProperty(), TControl::FontProperty(), TControl::ParentFontProperty()});
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

class PublishedProperties : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registered before each test, because an object line names its class only as text and the
        // loading test needs a TSampleButton created from it.
        RegisterClass<TSamplePanel>();
        RegisterClass<TSampleButton>();
    }

    // The lines stored for the button, indentation dropped.
    std::vector<std::string> storedButton(TSampleButton& Button)
    {
        // The whole panel is written and the button is found by the text "object Button1", so a
        // test must give it that name and parent it to the panel. Without a match begin is npos,
        // the loop body does not run and the list comes back empty.
        const std::string text = WriteComponentTree(panel);
        std::vector<std::string> lines;
        std::size_t begin = text.find("object Button1");
        for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
            std::string line = text.substr(begin, end - begin);
            line.erase(0, line.find_first_not_of(' '));
            // The first end after the header closes the button, which has no children here;
            // reading on would mix in the panel's own lines.
            if (line == "end")
                break;
            // With position 0, rfind matches only at the start of the line, so the header is
            // dropped while a value that merely contains the word is kept.
            if (line.rfind("object", 0) != 0)
                lines.push_back(line);
        }
        (void)Button;
        return lines;
    }

    TSamplePanel panel {nullptr};
};

TEST_F(PublishedProperties, DefaultsAreNotStored)
{
    panel.SetName("Panel1");
    auto* button = new TSampleButton(&panel);
    button->SetName("Button1");
    button->SetParent(&panel);
    EXPECT_EQ(button->HelpType(), htContext);
    // Named in code, the caption took the name (csSetCaption) and is the button's own.
    EXPECT_EQ(storedButton(*button),
              (std::vector<std::string> {"Left = 0", "Top = 0", "Width = 0", "Height = 0", "Caption = 'Button1'"}));
}

TEST_F(PublishedProperties, ShowHintIsStoredExactlyWhenItDoesNotFollowTheParent)
{
    panel.SetName("Panel1");
    auto* button = new TSampleButton(&panel);
    button->SetName("Button1");
    button->SetParent(&panel);
    panel.SetShowHint(true);
    EXPECT_TRUE(button->ShowHint());
    // Still the five lines of the default case: the button shows hints because the panel does, so
    // nothing extra is written.
    EXPECT_EQ(storedButton(*button).size(), 5u);

    button->SetParentShowHint(false);
    button->SetShowHint(false);
    const auto stored = storedButton(*button);
    EXPECT_NE(std::find(stored.begin(), stored.end(), "ParentShowHint = False"), stored.end());
    EXPECT_NE(std::find(stored.begin(), stored.end(), "ShowHint = False"), stored.end());
}

TEST_F(PublishedProperties, FontIsStoredOnlyWhenItDoesNotFollowTheParent)
{
    panel.SetName("Panel1");
    panel.Font()->SetName("IPAGothic");
    auto* button = new TSampleButton(&panel);
    button->SetName("Button1");
    button->SetParent(&panel);
    EXPECT_EQ(storedButton(*button).size(), 5u);

    // Changing the button's own font is enough to stop it following the panel: ParentFont = False
    // is expected below without a call that sets it.
    button->Font()->SetHeight(-20);
    const auto stored = storedButton(*button);
    EXPECT_NE(std::find(stored.begin(), stored.end(), "Font.Height = -20"), stored.end());
    EXPECT_NE(std::find(stored.begin(), stored.end(), "ParentFont = False"), stored.end());
}

TEST_F(PublishedProperties, HelpCaptionAndDragEventsLoadFromADescription)
{
    ReadComponentTree("object Panel1: TSamplePanel\n"
                      "  object Button1: TSampleButton\n"
                      "    Caption = '&Open'\n"
                      "    HelpType = htKeyword\n"
                      "    HelpKeyword = 'open'\n"
                      "    HelpContext = 12\n"
                      "    Hint = 'Opens'\n"
                      "    Tag = 3\n"
                      "    OnDragDrop = ButtonDragDrop\n"
                      "    OnStartDrag = ButtonStartDrag\n"
                      "  end\n"
                      "end\n",
                      panel);
    auto* button = dynamic_cast<TSampleButton*>(panel.FindComponent("Button1"));
    // The cast gives null both for a missing button and for one of another class, so the test
    // stops before the pointer is used.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), "&Open");
    // Read in stored order, the context does not switch the kind of help back.
    EXPECT_EQ(button->HelpType(), htKeyword);
    EXPECT_EQ(button->HelpKeyword(), "open");
    EXPECT_EQ(button->HelpContext(), 12);
    EXPECT_EQ(button->Tag(), 3);
    EXPECT_TRUE(static_cast<bool>(button->OnDragDrop));
    EXPECT_TRUE(static_cast<bool>(button->OnStartDrag));
    const std::string written = WriteComponentTree(panel);
    EXPECT_NE(written.find("OnDragDrop = ButtonDragDrop"), std::string::npos);
    EXPECT_NE(written.find("HelpType = htKeyword"), std::string::npos);
}

TEST_F(PublishedProperties, SettingAKeywordOrAContextChoosesThatKindOfHelp)
{
    TSampleButton button(nullptr);
    button.SetHelpKeyword("open");
    EXPECT_EQ(button.HelpType(), htKeyword);
    // In code the later call decides, so the context replaces the keyword's choice. Loading
    // differs: the test above supplies both and keeps htKeyword.
    button.SetHelpContext(4);
    EXPECT_EQ(button.HelpType(), htContext);
}

} // namespace
