/*
 * Checks the class registry by looking factories up by name and calling them with an owner or with
 * null. The registry is shared by the whole process, so registrations outlast the test that made
 * them.
 */
#include "platform/base/ClassRegistry.h"
#include "tests/unit/base/ErrorMessage.h"
#include "tests/unit/base/TestComponents.h"

#include <gtest/gtest.h>

TEST(ClassRegistryTest, RegisteredClassIsCreatedByItsNameInAnyCase)
{
    RegisterTestClasses();
    RegisterTestClasses(); // again: harmless
    TComponent owner(nullptr);
    TComponent* timer = FindClass("ttesttimer")(&owner);
    EXPECT_EQ(timer->ClassName(), "TTestTimer");
    EXPECT_EQ(timer->Owner(), &owner);
    EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST(ClassRegistryTest, AFactoryCanBeRegisteredUnderAGivenName)
{
    RegisterClass("TAliasTimer", [](TComponent* Owner) -> TComponent* { return new TTestTimer(Owner); });
    // A component created without an owner has nobody else to delete it.
    const std::unique_ptr<TComponent> root(FindClass("TAliasTimer")(nullptr));
    EXPECT_EQ(root->ClassName(), "TTestTimer");
}

TEST(ClassRegistryTest, AnUnregisteredClassIsNamedInTheError)
{
    EXPECT_EQ(ErrorMessage<Exception>([] { FindClass("TNoSuchClass"); }), "クラス TNoSuchClass は登録されていません");
}
