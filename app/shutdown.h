#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <vector>

namespace karunel {

// The program's loaded windows, in the order in which they were loaded, and the one way the
// program ends: quitAll. One instance for the whole run.
class Shutdown {
public:
    // Unloading a window closes it, which runs its own close handling.
    using Unload = std::function<void()>;

    void windowLoaded(QObject *window, Unload unload);
    void windowUnloaded(const QObject *window);
    bool isLoaded(const QObject *window) const;
    std::vector<QObject *> windowsInLoadOrder() const;

    // Runs just before the process ends, e.g. to release the single-instance lock.
    void setLastStep(std::function<void()> step);

    // Unloads every window that is loaded when it is first called, in load order, then ends
    // the process with status 0. A window's close handling may call it again: that call
    // takes over the windows still to unload and ends the process itself, so the first call
    // never goes on. Windows loaded meanwhile (a closing screen that a close handling shows)
    // end with the process, without their close handling.
    void quitAll();

private:
    struct Entry {
        QPointer<QObject> window;
        Unload unload;
    };
    std::vector<Entry> m_loaded;
    std::deque<QPointer<QObject>> m_toUnload;
    bool m_quitting = false;
    std::function<void()> m_lastStep;
};

Shutdown &shutdown();

// Unloads every window and ends the process; see Shutdown::quitAll.
void quitAll();

} // namespace karunel
