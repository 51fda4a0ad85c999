#pragma once

#include <dlfcn.h>

namespace karunel {

// A system library looked up at run time, for the few calls of it that one kind of session
// needs: the library is there whenever Qt's plugin for that session is, and a start in any
// other session never loads it. Closed again when it goes.
class RuntimeLibrary {
public:
    explicit RuntimeLibrary(const char *soname) : m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) { }
    ~RuntimeLibrary()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    RuntimeLibrary(const RuntimeLibrary &) = delete;
    RuntimeLibrary &operator=(const RuntimeLibrary &) = delete;

    // Points the pointer at the library's symbol of that name; false where the library or the
    // symbol is missing.
    template <typename Pointer>
    bool find(Pointer &pointer, const char *name) const
    {
        pointer = m_handle ? reinterpret_cast<Pointer>(dlsym(m_handle, name)) : nullptr;
        return pointer != nullptr;
    }

private:
    void *m_handle;
};

} // namespace karunel
