/*
 * Registers the frame, frame list and region button classes together.
 */
#include "region/Region.h"

#include "platform/base/ClassRegistry.h"

void RegisterRegionClasses()
{
    RegisterClass<TRgn>();
    RegisterClass<TRgnList>();
    RegisterClass<TRgnBtn>();
}
