#pragma once
// GStreamer loaded with the first sound, not at start-up: until then the
// program neither maps GStreamer and GObject (with what they pull in) nor
// runs their start-up code. The GStreamer and GObject functions the player
// calls are defined here, each a call through the function LoadGStreamer
// found in the library.
// Where the library is linked as usual (ZELVANO_GST_ON_DEMAND off), loading
// is a no-op.

// Loads the library once per process and fills the table; true when its
// functions can be called. A failure is told once on standard error.
bool LoadGStreamer();
