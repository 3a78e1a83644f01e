/*
 * Hands three classes to the class registry, so that descriptions naming them can be read.
 */
#include "shinebutton/ShineSpdBtn.h"

#include "platform/base/ClassRegistry.h"
#include "platform/controls/TBasicAction.h"
#include "platform/controls/TSpeedButton.h"

void RegisterShineButtonClasses()
{
    RegisterClass<TShineSpeedButton>();
    RegisterClass<TSpeedButton>();
    RegisterClass<TBasicAction>();
}
