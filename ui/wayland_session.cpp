#include "wayland_session.h"

#include "print_module.h"
#include "runtime_library.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QtGlobal>

#include <cstdint>
#include <cstring>

namespace karunel {
namespace {

// The few calls of the Wayland client library that a look at the compositor's globals needs.
struct WaylandClient {
    RuntimeLibrary library{"libwayland-client.so.0"};
    void *(*connect)(const char *) = nullptr;
    void (*disconnect)(void *) = nullptr;
    int (*roundtrip)(void *) = nullptr;
    void *(*marshalConstructor)(void *, std::uint32_t, const void *, ...) = nullptr;
    int (*addListener)(void *, void (**)(), void *) = nullptr;
    void (*destroy)(void *) = nullptr;
    const void *registryInterface = nullptr;

    bool load()
    {
        return library.find(connect, "wl_display_connect") && library.find(disconnect, "wl_display_disconnect")
            && library.find(roundtrip, "wl_display_roundtrip")
            && library.find(marshalConstructor, "wl_proxy_marshal_constructor")
            && library.find(addListener, "wl_proxy_add_listener") && library.find(destroy, "wl_proxy_destroy")
            && library.find(registryInterface, "wl_registry_interface");
    }
};

// The registry's two events, in the order the protocol defines them.
struct RegistryListener {
    void (*global)(
        void *data, void *registry, std::uint32_t name, const char *interface, std::uint32_t version);
    void (*globalRemove)(void *data, void *registry, std::uint32_t name);
};

constexpr std::uint32_t kGetRegistry = 1; // wl_display.get_registry

// Whether the compositor offers to draw the frames of windows (xdg-decoration), asked on a
// short connection of its own.
bool compositorDrawsFrames()
{
    WaylandClient wayland;
    if (!wayland.load())
        return false;
    void *display = wayland.connect(nullptr);
    if (!display)
        return false;
    bool offered = false;
    void *registry = wayland.marshalConstructor(display, kGetRegistry, wayland.registryInterface, nullptr);
    static const RegistryListener listener{
        [](void *data, void *, std::uint32_t, const char *interface, std::uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                *static_cast<bool *>(data) = true;
        },
        [](void *, void *, std::uint32_t) {},
    };
    if (registry) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the library's listener type
        wayland.addListener(
            registry, reinterpret_cast<void (**)()>(const_cast<RegistryListener *>(&listener)), &offered);
        wayland.roundtrip(display);
        wayland.destroy(registry);
    }
    wayland.disconnect(display);
    return offered;
}

// Whether the program is about to become a Wayland client, as Qt chooses its platform.
bool startsOnWayland()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform.startsWith("wayland");
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

// The folder to add to Qt's plugin folders for the frames module, or empty where it is not.
QString framesModuleFolder()
{
#ifdef KARUNEL_WAYLAND_FRAMES_MODULE
    // The module binds to Qt's Wayland client as this version lays it out.
    if (qstrcmp(qVersion(), QT_VERSION_STR) != 0)
        return {};
    for (const QString &folder : programModuleFolders()) {
        QString plugins = QDir(folder).filePath(QStringLiteral("plugins"));
        QPluginLoader module(QDir(plugins).filePath(
            QStringLiteral("wayland-graphics-integration-client/" KARUNEL_WAYLAND_FRAMES_MODULE)));
        // Loaded here as Qt will load it (the same library, kept), so that Qt is never told of a
        // module it then cannot load: its frames would be gone.
        if (module.instance())
            return plugins;
    }
#endif
    return {};
}

} // namespace

void skipUnusedWaylandGraphics()
{
    // A connection handed over by the parent (WAYLAND_SOCKET) can be taken only once: Qt's.
    if (qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION")
        || qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION")
        || qEnvironmentVariableIsSet("WAYLAND_SOCKET") || !startsOnWayland())
        return;
    if (compositorDrawsFrames())
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

void drawWaylandFramesWithoutGl()
{
    constexpr char kIntegration[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
    // Only Qt's plain Wayland platform: "wayland-egl" and the like bring their integration with
    // them. Without frames of Qt's own, Qt never asks for one.
    if (QGuiApplication::platformName() != QLatin1String("wayland")
        || qEnvironmentVariableIntValue("QT_WAYLAND_DISABLE_WINDOWDECORATION") != 0
        || qEnvironmentVariableIsSet(kIntegration))
        return;
    const QString plugins = framesModuleFolder();
    if (plugins.isEmpty())
        return;
    QCoreApplication::addLibraryPath(plugins);
    // Qt picks its integration once, at the first question about GL, and reads the choice from
    // the environment; the variable is gone again before any program is started from here.
    qputenv(kIntegration, "karunel-shared-memory");
    QOpenGLContext::supportsThreadedOpenGL();
    qunsetenv(kIntegration);
}

} // namespace karunel
