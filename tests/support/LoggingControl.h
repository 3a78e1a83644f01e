#pragma once
// Controls that write down what reaches them, as the oracle of the input and
// message tests: mouse calls with button, shift and point, clicks, double
// clicks, enter and leave, and any message a test asks to see.
#include "platform/controls/TGraphicControl.h"
#include "platform/controls/TWinControl.h"
#include "tests/support/EventLog.h"

#include <set>
#include <string>

std::string MessageName(unsigned Msg);
std::string Describe(TMouseButton Button);
std::string Describe(TShiftState Shift);

// Writes "<Name> <what>" lines into a shared log.
class LogWriter {
public:
    LogWriter(EventLog& Log, const TComponent& Self) : FLog(Log), FSelf(Self) {}
    void Write(const std::string& What) const { FLog.push_back(FSelf.Name() + " " + What); }
    // Messages written as they arrive, before the dispatch handles them.
    std::set<unsigned> Watched;
    // The result the control gives these messages (it takes them).
    std::set<unsigned> Taken;

private:
    EventLog& FLog;
    const TComponent& FSelf;
};

template <class Base>
class Logging : public Base {
public:
    Logging(EventLog& Log, const std::string& Name) : Base(nullptr), Writer(Log, *this) { this->SetName(Name); }

    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override
    {
        Writer.Write("down " + Describe(Button) + Describe(Shift) + " " + point(X, Y));
        Base::MouseDown(Button, Shift, X, Y);
    }
    void MouseMove(TShiftState Shift, int X, int Y) override
    {
        Writer.Write("move " + point(X, Y));
        Base::MouseMove(Shift, X, Y);
    }
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override
    {
        Writer.Write("up " + Describe(Button) + " " + point(X, Y));
        Base::MouseUp(Button, Shift, X, Y);
    }
    void Click() override
    {
        Writer.Write("click");
        Base::Click();
    }
    void DblClick() override
    {
        Writer.Write("dblclick");
        Base::DblClick();
    }

    LogWriter Writer;

protected:
    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == CM_MOUSEENTER)
            Writer.Write("enter");
        else if (Message.Msg == CM_MOUSELEAVE)
            Writer.Write("leave");
        else if (Writer.Watched.count(Message.Msg) != 0)
            Writer.Write(MessageName(Message.Msg) + (Message.WParam != 0 ? " " + std::to_string(Message.WParam) : ""));
        if (Writer.Taken.count(Message.Msg) != 0) {
            Message.Result = 1;
            return;
        }
        Base::Dispatch(Message);
    }

private:
    static std::string point(int X, int Y) { return std::to_string(X) + "," + std::to_string(Y); }
};

using LoggingControl = Logging<TGraphicControl>;
using LoggingWindow = Logging<TWinControl>;
