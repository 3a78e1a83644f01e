#pragma once
// Ownership types for the GStreamer and GLib objects the sound engine holds,
// and the one-time initialisation of GStreamer.
#include <gst/gst.h>
#include <memory>
#include <string>

struct GstObjectUnref {
    void operator()(gpointer object) const { gst_object_unref(object); }
};
struct GstMessageUnref {
    void operator()(GstMessage* message) const { gst_message_unref(message); }
};
struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};

template <class T>
using GstObjectPtr = std::unique_ptr<T, GstObjectUnref>;
using GstElementPtr = GstObjectPtr<GstElement>;
using GstBusPtr = GstObjectPtr<GstBus>;
using GstMessagePtr = std::unique_ptr<GstMessage, GstMessageUnref>;
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;
using GCharPtr = std::unique_ptr<gchar, GFree>;

// Takes ownership of a newly made element, sinking its floating reference.
// Null when the factory is not installed.
GstElementPtr MakeElement(const char* factory);

// Loads GStreamer where it is loaded on demand, then calls gst_init once per
// process and sets the decoder preferences; does nothing when GStreamer
// cannot be loaded (LoadGStreamer has told why).
void EnsureGstInit();

// Whether an element factory of this name is installed.
bool HasElement(const char* factory);
