#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace karunel {

// The program's loaded windows, visible or hidden, in the order in which they were loaded.
class LoadedWindows {
public:
    // Adds a window; unload closes it and runs its own close handling.
    static void add(QObject *window, std::function<void()> unload);
    static void remove(QObject *window);
    static bool contains(const QObject *window);
    static std::vector<QObject *> inLoadOrder();
    static void unload(const QObject *window);
};

// Unloads every loaded window in load order, then ends the process with status 0. Nothing
// runs after it. It may be entered again from a window's close handling: the inner call
// ends the process and the outer one never goes on.
void QuitAll();

// Called by QuitAll just before the process ends, e.g. to release the single-instance lock.
void setBeforeProcessEnds(std::function<void()> action);

} // namespace karunel
