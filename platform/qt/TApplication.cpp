#include "platform/qt/TApplication.h"

#include "platform/base/TClassInfo.h"
#include "platform/qt/DesktopLook.h"
#include "platform/qt/QtInputSource.h"
#include "platform/qt/QtTimerDriver.h"
#include "platform/qt/TForm.h"
#include "platform/qt/TQtTextEngine.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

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
            Application->ShowException(e);
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr), FQtApplication(std::make_unique<GuardedApplication>(argc, argv))
{
    Application = this;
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

void TApplication::ShowException(const std::exception& E)
{
    if (FPresenter) {
        FPresenter(FTitle, E.what());
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(FTitle), QString::fromUtf8(E.what()),
                    QMessageBox::Ok);
    box.exec();
}
