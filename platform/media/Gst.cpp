#include "platform/media/Gst.h"

#include "platform/media/GstOnDemand.h"

namespace {

// libav's MP3 decoder outranks mpg123 (or ties and wins by name) but costs far
// more memory: 78 MB against 42 MB peak while playing. Lifting mpg123 just
// above it keeps libav as the fallback when mpg123 is missing.
void preferSmallMp3Decoder()
{
    GstObjectPtr<GstPluginFeature> mpg123(gst_registry_lookup_feature(gst_registry_get(), "mpg123audiodec"));
    GstObjectPtr<GstPluginFeature> libav(gst_registry_lookup_feature(gst_registry_get(), "avdec_mp3"));
    if (!mpg123 || !libav)
        return;
    const guint above = gst_plugin_feature_get_rank(libav.get()) + 1;
    if (gst_plugin_feature_get_rank(mpg123.get()) < above)
        gst_plugin_feature_set_rank(mpg123.get(), above);
}

} // namespace

void EnsureGstInit()
{
    static const bool initialised = [] {
        if (!LoadGStreamer())
            return false;
        gst_init(nullptr, nullptr);
        preferSmallMp3Decoder();
        return true;
    }();
    (void)initialised;
}

GstElementPtr MakeElement(const char* factory)
{
    GstElement* element = gst_element_factory_make(factory, nullptr);
    if (element)
        gst_object_ref_sink(element);
    return GstElementPtr(element);
}

bool HasElement(const char* factory)
{
    GstObjectPtr<GstElementFactory> found(gst_element_factory_find(factory));
    return found != nullptr;
}
