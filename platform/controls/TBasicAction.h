#pragma once
// A command that controls can share: a control whose Action is set and that
// has no OnClick of its own executes the action when clicked.
#include "platform/base/TComponent.h"
#include "platform/base/TEvent.h"

class TBasicAction : public TComponent {
public:
    explicit TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    // Runs OnExecute; false when there is none.
    virtual bool Execute();

    TNotifyEvent OnExecute;
};
