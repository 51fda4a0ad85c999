#pragma once

// The Wayland frames module: a client buffer integration for Qt's Wayland plugin that offers no
// GL at all (wayland_frames_module.cpp says why). Qt ships no headers for this interface, so its
// two classes are declared here as Qt 6.4 builds them, their virtual functions in this order;
// the program loads the module only on the Qt version it was built with (wayland_session.cpp).
#include <QObject>
#include <QString>
#include <QStringList>

class QPlatformOpenGLContext;
class QSurfaceFormat;
class QWindow;

// NOLINTBEGIN: Qt's own declarations, as Qt names and lays them out
namespace QtWaylandClient {

class QWaylandDisplay;
class QWaylandWindow;

class Q_DECL_IMPORT QWaylandClientBufferIntegration {
public:
    QWaylandClientBufferIntegration();
    virtual ~QWaylandClientBufferIntegration();

    virtual void initialize(QWaylandDisplay *display) = 0;
    virtual bool isValid() const { return true; }
    virtual bool supportsThreadedOpenGL() const { return false; }
    virtual bool supportsWindowDecoration() const { return false; }
    virtual QWaylandWindow *createEglWindow(QWindow *window) = 0;
    virtual QPlatformOpenGLContext *createPlatformOpenGLContext(
        const QSurfaceFormat &format, QPlatformOpenGLContext *share) const = 0;
    enum NativeResource { EglDisplay, EglConfig, EglContext };
    virtual void *nativeResource(NativeResource) { return nullptr; }
    virtual void *nativeResourceForContext(NativeResource, QPlatformOpenGLContext *) { return nullptr; }
};

// Declared as moc declares it; its meta-object is the library's own.
class Q_DECL_IMPORT QWaylandClientBufferIntegrationPlugin : public QObject {
public:
    static const QMetaObject staticMetaObject;
    const QMetaObject *metaObject() const override;
    void *qt_metacast(const char *name) override;
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

    explicit QWaylandClientBufferIntegrationPlugin(QObject *parent = nullptr);
    ~QWaylandClientBufferIntegrationPlugin() override;
    virtual QWaylandClientBufferIntegration *create(const QString &key, const QStringList &parameters) = 0;
};

} // namespace QtWaylandClient
// NOLINTEND

namespace karunel {

// What Qt's factory loads: the integration, under the key that wayland_frames_module.json names.
class WaylandFramesModule : public QtWaylandClient::QWaylandClientBufferIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(
        IID "org.qt-project.Qt.WaylandClient.QWaylandClientBufferIntegrationFactoryInterface.5.3" FILE
            "wayland_frames_module.json")
public:
    QtWaylandClient::QWaylandClientBufferIntegration *create(
        const QString &key, const QStringList &parameters) override;
};

} // namespace karunel
