#include "platform/qt/TApplication.h"

#include "platform/base/ProgramName.h"
#include "platform/base/TClassInfo.h"
#include "platform/controls/MouseRouter.h"
#include "platform/graphics/BreakOpportunities.h"
#include "platform/graphics/PixelScale.h"
#include "platform/qt/DesktopLook.h"
#include "platform/qt/FileDialogLook.h"
#include "platform/qt/ModalFocus.h"
#include "platform/qt/QtInputSource.h"
#include "platform/qt/QtTimerDriver.h"
#include "platform/qt/TForm.h"
#include "platform/qt/TQtTextEngine.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <iostream>

TApplication* Application = nullptr;

namespace {

// Catches what escapes any handler dispatched by the loop, modal loops
// included, shows it and goes on, as the class library's loop does.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            show(e);
        } catch (...) {
            show(Exception(""));
        }
        return false;
    }

private:
    static void show(const std::exception& e)
    {
        if (Application != nullptr)
            Application->HandleException(e);
    }
};

// Windows draw at whole device pixels per logical one: a pixel of a picture
// becomes a square, never a blur. A fractional ratio, the screen's own or a
// scale asked for, rounds down; Qt must know before it starts.
std::unique_ptr<QApplication> StartQt(int& argc, char** argv)
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    // Qt rounds only the ratio it finds itself, not the ones it is given.
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        if (qEnvironmentVariableIsSet(variable))
            qputenv(variable, QByteArray::fromStdString(WholeScaleFactors(qgetenv(variable).toStdString())));
    return std::make_unique<GuardedApplication>(argc, argv);
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr), FQtApplication(StartQt(argc, argv))
{
    Application = this;
    if (argc > 0 && argv[0] != nullptr)
        SetProgramName(argv[0]);
    InstallQtInputSource();
    InstallQtTimerDriver();
    // The main form's closing ends the loop, not the last window's.
    FQtApplication->setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    // Forms hold Qt widgets: they go before the Qt application does.
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
    // Qt's text engine needs the Qt application: text drawn later falls back
    // to the fixed-metrics engine.
    if (FTextEngineInstalled)
        SetTextEngine(nullptr);
    FJapaneseQtTexts.reset();
    FQtApplication.reset();
    if (Application == this)
        Application = nullptr;
}

const TClassInfo& TApplication::StaticClassInfo()
{
    static const TClassInfo info("TApplication", &TComponent::StaticClassInfo(), {});
    return info;
}

const TClassInfo& TApplication::ClassInfo() const
{
    return StaticClassInfo();
}

void TApplication::Initialize()
{
    InstallFontSubstitutes();
    InstallDesktopColors();
    InstallTextEngine();
    FTextEngineInstalled = true;
    InstallJapaneseQtTexts();
}

// The program speaks Japanese whatever the user's language, so Qt's own
// texts (dialog buttons, the file dialog's labels) do too. Without the
// translation installed they stay English.
void TApplication::InstallJapaneseQtTexts()
{
    if (!FJapaneseQtTexts)
        FJapaneseQtTexts = std::make_unique<JapaneseQtTexts>();
}

void TApplication::SetTitle(const std::string& Value)
{
    FTitle = Value;
    // Not the display name too: Qt would append it to every window's title,
    // the file dialog's included.
    QApplication::setApplicationName(QString::fromStdString(Value));
}

void TApplication::Run()
{
    if (FMainForm == nullptr)
        return;
    // Shown from inside the loop, so that an error of OnShow (a sound that
    // cannot be opened) is shown like any handler's and the program goes on.
    QTimer::singleShot(0, FQtApplication.get(), [this] { FMainForm->Show(); });
    FQtApplication->exec();
}

void TApplication::Terminate()
{
    FQtApplication->quit();
}

void TApplication::HandleException(const std::exception& E)
{
    FPendingErrors.emplace_back(E.what());
    if (FPendingErrors.size() == 1 && !FShowingErrors)
        QTimer::singleShot(0, FQtApplication.get(), [this] { showPendingErrors(); });
}

// One box at a time, each after the handler that failed has returned: a box
// opened inside a timer's handler would hold that timer until it closes.
void TApplication::showPendingErrors()
{
    FShowingErrors = true;
    while (!FPendingErrors.empty()) {
        const std::string message = std::move(FPendingErrors.front());
        FPendingErrors.pop_front();
        ShowException(Exception(message));
    }
    FShowingErrors = false;
}

void TApplication::ShowException(const std::exception& E)
{
    // Also on standard error, where a session's log keeps it after the box is gone.
    std::cerr << ProgramName() << ": error: " << E.what() << std::endl;
    if (FPresenter) {
        FPresenter(FTitle, E.what());
        return;
    }
    // A child of the main form when it is on screen: a window manager keeps
    // it above that stay-on-top window, not under it.
    QWidget* owner = FMainForm != nullptr && FMainForm->Showing() ? FMainForm->Widget() : nullptr;
    // A long file name has no break in it: opened up, it wraps to the box's
    // width instead of running past its edge.
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(FTitle),
                    QString::fromStdString(WithBreakOpportunities(E.what())), QMessageBox::Ok, owner);
    // Messages carry file names, which must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The focus goes back where it was; right after start-up the main form
    // has asked for it and may not have it yet.
    QWidget* const focused = QApplication::activeWindow();
    ExecHoldingFocus(box, focused != nullptr ? focused : owner);
    MouseRouter::SyncAllWithSystem(); // the box took the input meanwhile
}
