#pragma once
// The message of the E that Action throws, or a marker when it throws nothing,
// so a test can compare exact texts in one expectation.
#include <string>

template <class E, class F>
std::string ErrorMessage(F&& Action)
{
    try {
        Action();
    } catch (const E& error) {
        return error.what();
    }
    return "(no exception)";
}
