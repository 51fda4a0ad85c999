// A client buffer integration for Qt's Wayland plugin that offers no GL at all: with it, Qt
// draws its own window frames (where the compositor does not: GNOME, weston) in shared memory,
// as it draws every window of the program, and never loads EGL.
//
// Qt 6.4 draws those frames only when its client buffer integration says it may, and loads the
// EGL one to ask: Mesa, its driver and LLVM, some 50 MB and 60-100 ms at the first window of a
// program that draws nothing with GL.
#include "wayland_frames_module.h"

namespace karunel {
namespace {

// Frames in shared memory, and no GL: a window or context that asks for GL is refused (Qt then
// says it could not make it), and no window of the program does.
class SharedMemoryOnly final : public QtWaylandClient::QWaylandClientBufferIntegration {
public:
    void initialize(QtWaylandClient::QWaylandDisplay *) override { }
    bool supportsWindowDecoration() const override { return true; }
    QtWaylandClient::QWaylandWindow *createEglWindow(QWindow *) override { return nullptr; }
    QPlatformOpenGLContext *createPlatformOpenGLContext(
        const QSurfaceFormat &, QPlatformOpenGLContext *) const override
    {
        return nullptr;
    }
};

} // namespace

QtWaylandClient::QWaylandClientBufferIntegration *WaylandFramesModule::create(
    const QString &, const QStringList &)
{
    return new SharedMemoryOnly;
}

} // namespace karunel
