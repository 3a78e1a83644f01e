/*
 * Copies the four line settings from another pen; any other source goes to the base class.
 */
#include "platform/graphics/TPen.h"

void TPen::Assign(const TPersistent* Source)
{
    if (const auto* other = dynamic_cast<const TPen*>(Source)) {
        FColor = other->FColor;
        FWidth = other->FWidth;
        FStyle = other->FStyle;
        FMode = other->FMode;
        return;
    }
    TPersistent::Assign(Source);
}
