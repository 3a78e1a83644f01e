#pragma once
// The frame fixtures on the pure test window.
#include "tests/support/FrameArtwork.h"
#include "tests/support/TTestWindow.h"

using FrameForm = TFrameWindow<TTestWindow>;
