/*
 * Defines the GStreamer and GObject functions the program calls as thin forwarders, so it starts
 * without the library being linked in. LoadGStreamer opens the library and fills a table of
 * function pointers, and each forwarder fetches its pointer from that table through Library. The
 * one function list is expanded three times, into the table's fields, the forwarders and the
 * lookups, so an entry added there gets all three. LoadGStreamer must have returned true before
 * any forwarder runs; EnsureGstInit keeps that order by loading before it calls gst_init.
 */
#include "platform/media/GstOnDemand.h"

#include "platform/base/ProgramName.h"

#include <gst/gst.h>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

// Every GStreamer and GObject function the program and its tests call, as
// (return type, name, parameters, arguments). Each is defined below under
// its own name, so the compiler checks it against GStreamer's header, and
// the header's macros and inline functions reach it unchanged. A function
// missing here is a link error, not a crash.
#define ZELVANO_GST_FUNCTIONS(X)                                                                                       \
    X(gulong, g_signal_connect_data,                                                                                   \
      (gpointer instance, const gchar* signal, GCallback handler, gpointer data, GClosureNotify destroy,               \
       GConnectFlags flags),                                                                                           \
      (instance, signal, handler, data, destroy, flags))                                                               \
    X(GTypeInstance*, g_type_check_instance_cast, (GTypeInstance * instance, GType type), (instance, type))            \
    X(GstElement*, gst_bin_get_by_name, (GstBin * bin, const gchar* name), (bin, name))                                \
    X(GType, gst_bin_get_type, (), ())                                                                                 \
    X(guint, gst_bus_add_watch, (GstBus * bus, GstBusFunc func, gpointer data), (bus, func, data))                     \
    X(GType, gst_bus_get_type, (), ())                                                                                 \
    X(GstMessage*, gst_bus_pop, (GstBus * bus), (bus))                                                                 \
    X(gboolean, gst_bus_remove_watch, (GstBus * bus), (bus))                                                           \
    X(GstMessage*, gst_bus_timed_pop_filtered, (GstBus * bus, GstClockTime timeout, GstMessageType types),             \
      (bus, timeout, types))                                                                                           \
    X(GstClockTime, gst_clock_get_time, (GstClock * clock), (clock))                                                   \
    X(GQuark, gst_core_error_quark, (), ())                                                                            \
    X(GstElementFactory*, gst_element_factory_find, (const gchar* name), (name))                                       \
    X(GstElement*, gst_element_factory_make, (const gchar* factory, const gchar* name), (factory, name))               \
    X(GstClockTime, gst_element_get_base_time, (GstElement * element), (element))                                      \
    X(GstBus*, gst_element_get_bus, (GstElement * element), (element))                                                 \
    X(GstClock*, gst_element_get_clock, (GstElement * element), (element))                                             \
    X(GstElementFactory*, gst_element_get_factory, (GstElement * element), (element))                                  \
    X(GstStateChangeReturn, gst_element_get_state,                                                                     \
      (GstElement * element, GstState * state, GstState * pending, GstClockTime timeout),                              \
      (element, state, pending, timeout))                                                                              \
    X(GType, gst_element_get_type, (), ())                                                                             \
    X(gboolean, gst_element_query_position, (GstElement * element, GstFormat format, gint64 * position),               \
      (element, format, position))                                                                                     \
    X(gboolean, gst_element_seek_simple,                                                                               \
      (GstElement * element, GstFormat format, GstSeekFlags flags, gint64 position),                                   \
      (element, format, flags, position))                                                                              \
    X(GstStateChangeReturn, gst_element_set_state, (GstElement * element, GstState state), (element, state))           \
    X(gchar*, gst_filename_to_uri, (const gchar* filename, GError** error), (filename, error))                         \
    X(void, gst_init, (int* argc, char** argv[]), (argc, argv))                                                        \
    X(void, gst_message_parse_error, (GstMessage * message, GError * *error, gchar * *debug), (message, error, debug)) \
    X(void, gst_mini_object_unref, (GstMiniObject * object), (object))                                                 \
    X(GType, gst_object_get_type, (), ())                                                                              \
    X(gpointer, gst_object_ref, (gpointer object), (object))                                                           \
    X(gpointer, gst_object_ref_sink, (gpointer object), (object))                                                      \
    X(void, gst_object_unref, (gpointer object), (object))                                                             \
    X(GstElement*, gst_parse_bin_from_description, (const gchar* description, gboolean ghost, GError** error),         \
      (description, ghost, error))                                                                                     \
    X(guint, gst_plugin_feature_get_rank, (GstPluginFeature * feature), (feature))                                     \
    X(GType, gst_plugin_feature_get_type, (), ())                                                                      \
    X(void, gst_plugin_feature_set_rank, (GstPluginFeature * feature, guint rank), (feature, rank))                    \
    X(GstRegistry*, gst_registry_get, (), ())                                                                          \
    X(GstPluginFeature*, gst_registry_lookup_feature, (GstRegistry * registry, const char* name), (registry, name))    \
    X(GQuark, gst_resource_error_quark, (), ())                                                                        \
    X(GQuark, gst_stream_error_quark, (), ())                                                                          \
    X(GstElement*, gst_parse_launch, (const gchar* description, GError** error), (description, error))                 \
    X(GQuark, gst_library_error_quark, (), ())                                                                         \
    X(void, g_object_get_valist, (GObject * object, const gchar* first, va_list values), (object, first, values))      \
    X(void, g_object_set_valist, (GObject * object, const gchar* first, va_list values), (object, first, values))

namespace {

// Find looks names up through this one handle. dlsym also searches the libraries the opened one
// depends on, which is how the g_ functions of GObject are found without a second dlopen.
constexpr const char* kLibrary = "libgstreamer-1.0.so.0"; // GObject comes with it

// The library's functions, found once it is loaded.
struct Functions {
// The gst_bus_pop entry, for example, becomes a field declared as GstMessage*(*gst_bus_pop)(GstBus
// * bus) = nullptr. The brackets around an entry's parameters belong to the declaration, and they
// also keep the commas inside from splitting the macro argument.
#define ZELVANO_GST_FIELD(Result, Name, Parameters, Arguments) Result(*Name) Parameters = nullptr;
    ZELVANO_GST_FUNCTIONS(ZELVANO_GST_FIELD)
#undef ZELVANO_GST_FIELD
};

// Holds null pointers until LoadGStreamer copies a complete set in. It is written once and only
// read after that.
Functions TheFunctions;
// True only once TheFunctions is complete. A failed load leaves it false, so a caller that ignores
// LoadGStreamer's result is stopped in Library at its first call.
bool Loaded = false;

// A call before the library is loaded is a fault of the program's own: the
// player loads it before its first call.
const Functions& Library()
{
    if (!Loaded) {
        std::fprintf(stderr, "%s: a GStreamer function was called before GStreamer was loaded\n",
                     ProgramName().c_str());
        // The forwarders return many different types, so there is no common value that could
        // report the failure. Going on would call through a null pointer, with no message to say
        // why.
        std::abort();
    }
    return TheFunctions;
}

// Function is deduced from the table field passed in, so the cast gives the pointer the type
// declared in the list. The list entry is thus the one place where a signature is written.
template <class Function>
bool Find(void* library, Function& function, const char* name)
{
    // dlsym returns a data pointer. POSIX guarantees that it can be converted to a function
    // pointer, which C++ alone leaves to the implementation.
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr)
        std::fprintf(stderr, "%s: %s lacks %s\n", ProgramName().c_str(), kLibrary, name);
    // On failure the field is left null and the missing name has been printed. The caller has only
    // to give up the load.
    return function != nullptr;
}

} // namespace

// The gst_bus_pop entry becomes a function whose body is return Library().gst_bus_pop(bus).
// Entries with a void result use the same text, since C++ lets a void function return a void
// expression.
#define ZELVANO_GST_CALL(Result, Name, Parameters, Arguments)                                                          \
    Result Name Parameters                                                                                             \
    {                                                                                                                  \
        return Library().Name Arguments;                                                                               \
    }
// Expanded outside the unnamed namespace because these must be the very functions the headers
// declare. They take their C linkage from those declarations, so gst/gst.h has to be included
// above.
ZELVANO_GST_FUNCTIONS(ZELVANO_GST_CALL)
#undef ZELVANO_GST_CALL

// The two variadic ones go through their va_list forms.
void g_object_get(gpointer object, const gchar* first, ...)
{
    // C++ cannot pass a "..." on to another function, but a va_list can be handed over, so the
    // list holds the g_object_get_valist form. The arguments are property names, each followed by
    // the address that receives its value, ended by a null name.
    va_list values;
    va_start(values, first);
    // The cast checks nothing at run time: object must really be a GObject.
    Library().g_object_get_valist(static_cast<GObject*>(object), first, values);
    va_end(values);
}

void g_object_set(gpointer object, const gchar* first, ...)
{
    // As in g_object_get, except that each name is followed by the value itself. The caller must
    // pass it in the type the property expects, since the compiler cannot check arguments behind
    // "...".
    va_list values;
    va_start(values, first);
    Library().g_object_set_valist(static_cast<GObject*>(object), first, values);
    va_end(values);
}

bool LoadGStreamer()
{
    // A local static is initialised once, and other threads arriving meanwhile wait for it, so
    // each caller that gets true also sees the filled table. A failure is remembered as well:
    // later calls return false without trying again or repeating the message.
    static const bool loaded = [] {
        // RTLD_NOW resolves the library's own references here, so an unusable installation fails
        // at this point and not in the middle of playing. RTLD_LOCAL keeps its symbols out of the
        // lookup of libraries loaded later; the dlsym calls use the handle and do not need them to
        // be global.
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), dlerror());
            return false;
        }
        // Filled apart from TheFunctions, so a library that lacks a function leaves the shared
        // table untouched.
        Functions found;
        bool all = true;
// The && stops the search at the first missing function, so only that one is reported. #Name turns
// the entry's name into the string given to dlsym, which keeps field and symbol from drifting
// apart.
#define ZELVANO_GST_FIND(Result, Name, Parameters, Arguments) all = all && Find(library, found.Name, #Name);
        ZELVANO_GST_FUNCTIONS(ZELVANO_GST_FIND)
#undef ZELVANO_GST_FIND
        if (!all)
            return false;
        TheFunctions = found; // the library stays loaded for the process's life
        // Set last, after the copy, so the flag does not vouch for a table that is still empty.
        Loaded = true;
        return true;
    }();
    return loaded;
}
