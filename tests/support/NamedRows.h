#pragma once
// Rows of a parameterised table carry their own name (a field Name or name):
// the generator makes it the row's part of the test name, so a failing row
// can be run again by name. Give the row type a PrintTo that writes the name
// too, or GoogleTest describes the row as its raw bytes.
#include <gtest/gtest.h>

#include <string>

template <class Row>
std::string RowNameOf(const Row& R)
{
    if constexpr (requires { R.Name; })
        return std::string(R.Name);
    else
        return std::string(R.name);
}

struct TRowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& Info) const
    {
        return RowNameOf(Info.param);
    }
};
