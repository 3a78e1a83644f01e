// Linked into every test program (see gtest_discover_tests in
// tests/CMakeLists.txt): before main runs, the test gets a HOME and an
// XDG_CONFIG_HOME of its own, removed when it ends, so nothing a test or a
// program it starts writes there reaches the user's folders or another
// test. GStreamer's registry cache stays where it was: rebuilding it for
// every test would cost each one about a second.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class PrivateHome {
public:
    PrivateHome()
    {
        const char* home = std::getenv("HOME");
        if (std::getenv("XDG_CACHE_HOME") == nullptr && home != nullptr && *home != '\0')
            setenv("XDG_CACHE_HOME", (std::string(home) + "/.cache").c_str(), 1);
        std::string pattern = (std::filesystem::temp_directory_path() / "zelvano-home-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        FPath = pattern;
        setenv("HOME", FPath.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (FPath + "/.config").c_str(), 1);
    }
    ~PrivateHome()
    {
        std::error_code ignored;
        if (!FPath.empty())
            std::filesystem::remove_all(FPath, ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

private:
    std::string FPath;
};

const PrivateHome kPrivateHome;

} // namespace
