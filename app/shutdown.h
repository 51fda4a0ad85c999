#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <vector>

namespace karunel {

// The program's loaded windows, in the order in which they were loaded, and the one way the
// program ends: quitAll.
class Shutdown {
public:
    // Unloading a window closes it, which runs its own close handling.
    using Unload = std::function<void()>;

    // `finish` ends the run once every window is unloaded (it leaves the event loop).
    explicit Shutdown(std::function<void()> finish);

    void windowLoaded(QObject *window, Unload unload);
    void windowUnloaded(const QObject *window);
    bool isLoaded(const QObject *window) const;
    std::vector<QObject *> windowsInLoadOrder() const;
    // True from the first quitAll on.
    bool isQuitting() const { return m_quitting; }

    // Unloads every window that is loaded when it is first called, in load order, then
    // finishes. A window's close handling may call it again: that call takes over the windows
    // still to unload and finishes, and the first call then has nothing left to do. Windows
    // loaded meanwhile (a closing screen that a close handling shows) are not unloaded: they
    // go with their owner, without their close handling. It finishes once, however often it
    // is called.
    void quitAll();

private:
    struct Entry {
        QPointer<QObject> window;
        Unload unload;
    };
    std::function<void()> m_finish; // empty once it has run
    std::vector<Entry> m_loaded;
    std::deque<QPointer<QObject>> m_toUnload;
    bool m_quitting = false;
};

} // namespace karunel
