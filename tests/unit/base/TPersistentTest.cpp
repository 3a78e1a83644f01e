/*
 * Checks that an object takes its class name from its own class info and that a refused assignment
 * names both source and target.
 */
#include "platform/base/Exception.h"
#include "tests/unit/base/ErrorMessage.h"
#include "tests/unit/base/TestComponents.h"

#include <gtest/gtest.h>

TEST(TPersistentTest, AssignFromAnUnrelatedClassNamesBothClasses)
{
    TTestFont font;
    TTestPicture picture;
    EXPECT_EQ(ErrorMessage<EConvertError>([&] { font.Assign(&picture); }),
              "TTestPicture を TTestFont に代入することはできません");
    // A null source has no class to name, so the message says nil.
    EXPECT_EQ(ErrorMessage<EConvertError>([&] { font.Assign(nullptr); }),
              "nil を TTestFont に代入することはできません");
}

TEST(TPersistentTest, ClassNameIsTheNameItsClassInfoPublishes)
{
    TTestRgn rgn(nullptr);
    TComponent component(nullptr);
    EXPECT_EQ(rgn.ClassName(), "TTestRgn");
    EXPECT_EQ(component.ClassName(), "TComponent");
}
