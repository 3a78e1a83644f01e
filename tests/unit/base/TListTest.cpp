/*
 * Checks a TList of raw pointers using the addresses of three fixture ints, so identity rather
 * than value decides a match. Each test starts with an empty list of its own and drives adding,
 * removing, searching or out-of-range access.
 */
#include "platform/base/TList.h"
#include "tests/unit/base/ErrorMessage.h"

#include <gtest/gtest.h>

#include <functional>

class TListTest : public ::testing::Test {
protected:
    int a = 1, b = 2, c = 3;
    TList<int*> list;
};

TEST_F(TListTest, AddAppendsAndReturnsTheNewIndex)
{
    EXPECT_EQ(list.Add(&a), 0);
    EXPECT_EQ(list.Add(&b), 1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(1), &b);
}

TEST_F(TListTest, RemoveTakesOutOnlyTheFirstOccurrence)
{
    list.Add(&a);
    list.Add(&b);
    // The second &a starts at index 2 and ends at index 1, because Remove takes only the one at 0.
    list.Add(&a);
    EXPECT_EQ(list.Remove(&a), 0);
    EXPECT_EQ(list.Remove(&c), -1);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0), &b);
    EXPECT_EQ(list.IndexOf(&a), 1);
}

TEST_F(TListTest, DeleteShiftsLaterItemsAndClearEmpties)
{
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    list.Delete(0);
    EXPECT_EQ(list.IndexOf(&c), 1);
    EXPECT_EQ(list.IndexOf(&a), -1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(TListTest, IndexOutOfRangeIsAListErrorNamingTheIndex)
{
    list.Add(&a);
    list.Add(&b);
    const struct {
        const char* name;
        std::function<void()> action;
        const char* message;
    } cases[] = {
        {"ItemsNegative", [&] { list.Items(-1); }, "リストのインデックスが範囲を超えています (-1)"},
        {"ItemsAtCount", [&] { list.Items(2); }, "リストのインデックスが範囲を超えています (2)"},
        {"DeleteAtCount", [&] { list.Delete(2); }, "リストのインデックスが範囲を超えています (2)"},
        {"InsertPastEnd", [&] { list.Insert(3, &c); }, "リストのインデックスが範囲を超えています (3)"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ErrorMessage<EListError>(test.action), test.message) << test.name;
    // The refused calls must leave both items in place, including the insert at 3, one past the
    // count of 2.
    EXPECT_EQ(list.Count(), 2);
}
