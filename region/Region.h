#pragma once
// The shaped-region components: region blocks, the outline conversion, the
// frame control, the frame list and the region-shaped button.
#include "region/BitmapToRgnData.h"
#include "region/RgnData.h"
#include "region/TRgn.h"
#include "region/TRgnBtn.h"
#include "region/TRgnList.h"

// Makes the classes known to stored descriptions; safe to call again.
void RegisterRegionClasses();
