#include "platform/media/GstOnDemand.h"

#include "platform/base/ProgramName.h"

#include <dlfcn.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

// Every GObject and GStreamer function called from the program and its
// tests, with its place in the table. A function missing here is a link
// error, not a crash.
#define ZELVANO_GST_FUNCTIONS(X)                                                                                       \
    X(0, g_object_get)                                                                                                 \
    X(1, g_object_set)                                                                                                 \
    X(2, g_signal_connect_data)                                                                                        \
    X(3, g_type_check_instance_cast)                                                                                   \
    X(4, gst_bin_get_by_name)                                                                                          \
    X(5, gst_bin_get_type)                                                                                             \
    X(6, gst_bus_add_watch)                                                                                            \
    X(7, gst_bus_get_type)                                                                                             \
    X(8, gst_bus_pop)                                                                                                  \
    X(9, gst_bus_remove_watch)                                                                                         \
    X(10, gst_bus_timed_pop_filtered)                                                                                  \
    X(11, gst_clock_get_time)                                                                                          \
    X(12, gst_core_error_quark)                                                                                        \
    X(13, gst_element_factory_find)                                                                                    \
    X(14, gst_element_factory_make)                                                                                    \
    X(15, gst_element_get_base_time)                                                                                   \
    X(16, gst_element_get_bus)                                                                                         \
    X(17, gst_element_get_clock)                                                                                       \
    X(18, gst_element_get_factory)                                                                                     \
    X(19, gst_element_get_state)                                                                                       \
    X(20, gst_element_get_type)                                                                                        \
    X(21, gst_element_query_position)                                                                                  \
    X(22, gst_element_seek_simple)                                                                                     \
    X(23, gst_element_set_state)                                                                                       \
    X(24, gst_filename_to_uri)                                                                                         \
    X(25, gst_init)                                                                                                    \
    X(26, gst_message_parse_error)                                                                                     \
    X(27, gst_mini_object_unref)                                                                                       \
    X(28, gst_object_get_type)                                                                                         \
    X(29, gst_object_ref)                                                                                              \
    X(30, gst_object_ref_sink)                                                                                         \
    X(31, gst_object_unref)                                                                                            \
    X(32, gst_parse_bin_from_description)                                                                              \
    X(33, gst_plugin_feature_get_rank)                                                                                 \
    X(34, gst_plugin_feature_get_type)                                                                                 \
    X(35, gst_plugin_feature_set_rank)                                                                                 \
    X(36, gst_registry_get)                                                                                            \
    X(37, gst_registry_lookup_feature)                                                                                 \
    X(38, gst_resource_error_quark)                                                                                    \
    X(39, gst_stream_error_quark)                                                                                      \
    X(40, gst_parse_launch)                                                                                            \
    X(41, gst_library_error_quark)

namespace {

constexpr std::size_t kFunctionCount = 42;
constexpr const char* kLibrary = "libgstreamer-1.0.so.0"; // GObject comes with it

using Entry = void (*)();

#define ZELVANO_GST_NAME(Index, Name) #Name,
constexpr const char* kNames[kFunctionCount] = {ZELVANO_GST_FUNCTIONS(ZELVANO_GST_NAME)};
#undef ZELVANO_GST_NAME

// A call before the library is loaded is a fault of the program's own: the
// player loads it before its first call.
[[noreturn]] void CalledBeforeLoading()
{
    std::fprintf(stderr, "%s: a GStreamer function was called before GStreamer was loaded\n", ProgramName().c_str());
    std::abort();
}

constexpr std::array<Entry, kFunctionCount> Unloaded()
{
    std::array<Entry, kFunctionCount> entries {};
    for (Entry& entry : entries)
        entry = &CalledBeforeLoading;
    return entries;
}

} // namespace

extern "C" {
// The table the jumps below go through; its layout is that of a C array.
__attribute__((visibility("hidden"))) std::array<Entry, kFunctionCount> zelvano_gst_entries = Unloaded();
}

// Each function is a jump through its entry: the arguments, variadic ones
// too, reach the library's function untouched, and its return comes back
// straight to the caller.
#define ZELVANO_GST_JUMP(Index, Name)                                                                                  \
    asm(".text\n"                                                                                                      \
        ".globl " #Name "\n"                                                                                           \
        ".type " #Name ", @function\n" #Name ":\n"                                                                     \
        "\tjmp *zelvano_gst_entries+8*" #Index "(%rip)\n"                                                              \
        ".size " #Name ", .-" #Name "\n");
ZELVANO_GST_FUNCTIONS(ZELVANO_GST_JUMP)
#undef ZELVANO_GST_JUMP

static_assert(sizeof(Entry) == 8, "the jumps take 8-byte entries");

bool LoadGStreamer()
{
    static const bool loaded = [] {
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), dlerror());
            return false;
        }
        std::array<Entry, kFunctionCount> found {};
        for (std::size_t i = 0; i < kFunctionCount; ++i) {
            found[i] = reinterpret_cast<Entry>(dlsym(library, kNames[i]));
            if (found[i] == nullptr) {
                std::fprintf(stderr, "%s: %s lacks %s\n", ProgramName().c_str(), kLibrary, kNames[i]);
                return false;
            }
        }
        zelvano_gst_entries = found; // the library stays loaded for the process's life
        return true;
    }();
    return loaded;
}
