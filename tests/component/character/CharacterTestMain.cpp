// Each test makes its own application object, as the program's start-up
// does, so none is made here.
#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace {

// The offscreen platform keeps a widget's mask but says each time that it
// cannot apply it to a native window; the tests read the widget's mask.
QtMessageHandler standardHandler = nullptr;

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        standardHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A private runtime folder (Qt wants mode 700); removed at exit.
    char folder[] = "/tmp/character-tests-XXXXXX";
    const bool made = mkdtemp(folder) != nullptr;
    if (made)
        setenv("XDG_RUNTIME_DIR", folder, 1);
    standardHandler = qInstallMessageHandler(QuietMessages);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (made)
        std::filesystem::remove_all(folder);
    return result;
}
