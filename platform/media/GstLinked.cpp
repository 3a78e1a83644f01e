#include "platform/media/GstOnDemand.h"

// GStreamer is linked as usual: it is loaded with the program.
bool LoadGStreamer()
{
    return true;
}
