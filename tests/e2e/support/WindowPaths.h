#pragma once
// The two window paths the program can take (ZELVANO_WINDOW_PATH): tests of
// the character's shape, steps and picture run on each, as rows named after
// the path.
#include "tests/e2e/support/StartedPlayer.h"
#include "tests/support/NamedRows.h"

#include <map>
#include <ostream>
#include <string>
#include <tuple>

struct WindowPathCase {
    const char* Name;
    const char* Value;
};

inline constexpr WindowPathCase kWindowPaths[] = {{"X11Path", "x11"}, {"QtPath", "qt"}};

inline void PrintTo(const WindowPathCase& c, std::ostream* os)
{
    *os << c.Name;
}

inline std::map<std::string, std::string> WindowPathEnvironment(const WindowPathCase& path)
{
    return {{"ZELVANO_WINDOW_PATH", path.Value}};
}

// A row is a path alone, or a case of the test's own on a path.
inline const WindowPathCase& PathOf(const WindowPathCase& row)
{
    return row;
}
template <class Case>
const WindowPathCase& PathOf(const std::tuple<Case, WindowPathCase>& row)
{
    return std::get<1>(row);
}

inline std::string PathRowName(const ::testing::TestParamInfo<WindowPathCase>& info)
{
    return info.param.Name;
}
// The case's own name, then the path's: "LeftArrowOnX11Path".
template <class Case>
std::string PathRowName(const ::testing::TestParamInfo<std::tuple<Case, WindowPathCase>>& info)
{
    return RowNameOf(std::get<0>(info.param)) + "On" + std::get<1>(info.param).Name;
}

// The usual start, on the window path of the test's row.
template <class Row>
class StartedPlayerOnPath : public StartedPlayer<::testing::TestWithParam<Row>> {
protected:
    explicit StartedPlayerOnPath(XSession::WindowManager Manager = XSession::WindowManager::Absent)
        : StartedPlayer<::testing::TestWithParam<Row>>(Manager)
    {
        this->FEnvironment = WindowPathEnvironment(PathOf(this->GetParam()));
    }

    // A screenshot's file, named after the row's path so that both are kept.
    std::string PathArtifact(const std::string& Stem) const
    {
        return ArtifactPath(Stem + "-" + PathOf(this->GetParam()).Name + ".png");
    }
};
