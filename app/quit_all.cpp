#include "quit_all.h"

#include "platform.h"

#include <algorithm>

namespace karunel {
namespace {

struct Entry {
    QObject *window;
    std::function<void()> unload;
};

std::vector<Entry> &entries()
{
    static std::vector<Entry> list;
    return list;
}

std::function<void()> &beforeEnd()
{
    static std::function<void()> action;
    return action;
}

} // namespace

void LoadedWindows::add(QObject *window, std::function<void()> unload)
{
    if (!contains(window))
        entries().push_back({window, std::move(unload)});
}

void LoadedWindows::remove(QObject *window)
{
    auto &list = entries();
    list.erase(
        std::remove_if(list.begin(), list.end(), [window](const Entry &e) { return e.window == window; }),
        list.end());
}

bool LoadedWindows::contains(const QObject *window)
{
    const auto &list = entries();
    return std::any_of(list.begin(), list.end(), [window](const Entry &e) { return e.window == window; });
}

std::vector<QObject *> LoadedWindows::inLoadOrder()
{
    const auto &list = entries();
    std::vector<QObject *> windows(list.size());
    std::transform(list.begin(), list.end(), windows.begin(), [](const Entry &e) { return e.window; });
    return windows;
}

void LoadedWindows::unload(const QObject *window)
{
    const auto &list = entries();
    const auto found =
        std::find_if(list.begin(), list.end(), [window](const Entry &e) { return e.window == window; });
    if (found == list.end())
        return;
    const std::function<void()> closeIt = found->unload; // closing removes the entry
    closeIt();
}

void setBeforeProcessEnds(std::function<void()> action)
{
    beforeEnd() = std::move(action);
}

void QuitAll()
{
    static int depth = 0;
    static bool ended = false;
    ++depth;
    // Windows loaded while this runs, such as a closing screen that a close handling
    // shows, are not unloaded: the process ends under them.
    for (QObject *window : LoadedWindows::inLoadOrder()) {
        if (ended)
            break;
        if (LoadedWindows::contains(window))
            LoadedWindows::unload(window);
    }
    if (!ended) {
        ended = true;
        if (beforeEnd())
            beforeEnd()();
        platform().endProcess(0);
    }
    // Reached only when the platform did not end the process (a test's stand-in).
    if (--depth == 0)
        ended = false;
}

} // namespace karunel
