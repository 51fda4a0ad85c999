/*
 * Keeps the loaded windows with their unload callbacks in load order. quitAll queues them once
 * into m_toUnload and pops each one before unloading it, so a nested quitAll from a close handling
 * drains the same queue; finish runs at most once.
 */
#include "shutdown.h"

#include <algorithm>
#include <utility>

namespace karunel {

Shutdown::Shutdown(std::function<void()> finish) : m_finish(std::move(finish)) { }

void Shutdown::windowLoaded(QObject *window, Unload unload)
{
    // A second load of the same window keeps its first callback.
    if (!isLoaded(window))
        m_loaded.push_back({window, std::move(unload)});
}

void Shutdown::windowUnloaded(const QObject *window)
{
    std::erase_if(m_loaded, [window](const Entry &e) { return e.window == window; });
}

bool Shutdown::isLoaded(const QObject *window) const
{
    return window && std::any_of(m_loaded.begin(), m_loaded.end(), [window](const Entry &e) {
        return e.window == window;
    });
}

std::vector<QObject *> Shutdown::windowsInLoadOrder() const
{
    std::vector<QObject *> windows;
    for (const Entry &e : m_loaded) {
        if (e.window)
            windows.push_back(e.window.data());
    }
    return windows;
}

void Shutdown::quitAll()
{
    if (!m_quitting) {
        m_quitting = true;
        const std::vector<QObject *> windows = windowsInLoadOrder();
        m_toUnload.assign(windows.begin(), windows.end());
    }
    while (!m_toUnload.empty()) {
        // Popped before unloading, so a nested call starts at the next window.
        const QPointer<QObject> window = m_toUnload.front();
        m_toUnload.pop_front();
        const auto entry =
            std::find_if(m_loaded.begin(), m_loaded.end(), [&](const Entry &e) { return e.window == window; });
        if (!window || entry == m_loaded.end())
            continue; // already unloaded by an earlier window's close handling
        // The copy stays alive while windowUnloaded erases the stored one.
        const Unload unload = entry->unload; // unloading removes the entry
        unload();
    }
    // Emptied before it runs, so no later or nested call runs it again.
    if (const std::function<void()> finish = std::exchange(m_finish, nullptr))
        finish();
}

} // namespace karunel
