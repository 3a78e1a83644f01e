/*
 * Publishes OnExecute as a property on top of those of TComponent, and runs it on request with the
 * action itself as the sender, reporting whether a handler was set.
 */
#include "platform/controls/TBasicAction.h"

#include "platform/base/TClassInfo.h"

const TClassInfo& TBasicAction::StaticClassInfo()
{
    static const TClassInfo info("TBasicAction", &TComponent::StaticClassInfo(),
                                 {
                                     EventProperty<TBasicAction>("OnExecute", &TBasicAction::OnExecute),
                                 });
    return info;
}

const TClassInfo& TBasicAction::ClassInfo() const
{
    return StaticClassInfo();
}

bool TBasicAction::Execute()
{
    if (!OnExecute)
        return false;
    OnExecute(this);
    return true;
}
