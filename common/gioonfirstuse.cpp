// SPDX-License-Identifier: MIT
// GIO and GObject are loaded when the program first opens a file or asks a file's type, not at
// start: together with the libraries they pull in (libmount, libblkid, libselinux, libffi) they
// cost the bar about a tenth of its start-up time and a megabyte of memory before it is on
// screen. The library links none of them; each GIO and GObject function that it calls is
// defined here and passes the call on to the real one, resolved on its first call. GLib itself
// is loaded with Qt and is linked as usual.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <QCoreApplication>

#include <dlfcn.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

void* gioLibrary()
{
    static void* const library = [] {
        // Global, so that modules GIO loads itself (its extension points) find its symbols.
        void* handle = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
        if (!handle)
            throw std::runtime_error(
                QCoreApplication::translate("Opener", "The desktop's file library (GIO) cannot be loaded: %1")
                    .arg(QString::fromLocal8Bit(dlerror()))
                    .toStdString());
        return handle;
    }();
    return library;
}

template <typename Function> Function* realFunction(const char* name)
{
    void* address = dlsym(gioLibrary(), name);
    if (!address)
        throw std::runtime_error(QCoreApplication::translate("Opener", "The desktop's file library (GIO) lacks %1")
                                     .arg(QString::fromLatin1(name))
                                     .toStdString());
    Function* function = nullptr;
    static_assert(sizeof function == sizeof address);
    std::memcpy(&function, &address, sizeof function);
    return function;
}

} // namespace

// Defines NAME with the signature that GIO's headers declare, calling the real NAME.
#define PASS_ON(NAME, PARAMETERS, ARGUMENTS)                                                                           \
    extern "C" auto NAME PARAMETERS->decltype(NAME ARGUMENTS)                                                          \
    {                                                                                                                  \
        static auto* const real = realFunction<decltype(NAME)>(#NAME);                                                 \
        return real ARGUMENTS;                                                                                         \
    }

PASS_ON(g_app_launch_context_new, (), ())
PASS_ON(g_app_launch_context_setenv, (GAppLaunchContext * context, const char* variable, const char* value),
        (context, variable, value))
PASS_ON(g_app_info_get_default_for_type, (const char* type, gboolean mustSupportUris), (type, mustSupportUris))
PASS_ON(g_app_info_get_default_for_uri_scheme, (const char* scheme), (scheme))
PASS_ON(g_app_info_get_type, (), ())
PASS_ON(g_app_info_launch_default_for_uri, (const char* uri, GAppLaunchContext* context, GError** error),
        (uri, context, error))
PASS_ON(g_app_info_launch_uris, (GAppInfo * info, GList* uris, GAppLaunchContext* context, GError** error),
        (info, uris, context, error))
PASS_ON(g_desktop_app_info_launch_uris_as_manager,
        (GDesktopAppInfo * info, GList* uris, GAppLaunchContext* context, GSpawnFlags flags, GSpawnChildSetupFunc setup,
         gpointer setupData, GDesktopAppLaunchCallback pidCallback, gpointer pidCallbackData, GError** error),
        (info, uris, context, flags, setup, setupData, pidCallback, pidCallbackData, error))
PASS_ON(g_desktop_app_info_get_string, (GDesktopAppInfo * info, const char* key), (info, key))
PASS_ON(g_desktop_app_info_get_type, (), ())
PASS_ON(g_desktop_app_info_new_from_filename, (const char* filename), (filename))
PASS_ON(g_file_get_uri, (GFile * file), (file))
PASS_ON(g_file_info_get_content_type, (GFileInfo * info), (info))
PASS_ON(g_file_new_for_path, (const char* path), (path))
PASS_ON(g_file_query_info,
        (GFile * file, const char* attributes, GFileQueryInfoFlags flags, GCancellable* cancellable, GError** error),
        (file, attributes, flags, cancellable, error))
PASS_ON(g_object_unref, (gpointer object), (object))
PASS_ON(g_type_check_instance_cast, (GTypeInstance * instance, GType type), (instance, type))
PASS_ON(g_type_check_instance_is_a, (GTypeInstance * instance, GType type), (instance, type))
