// Loading the module (loader.cpp): its library, its tables checked, its imports bound, plug-in 1
// started and stopped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "module/abi.h"

namespace host {

// A module's entry points as its library exports them by name; null where it has none.
struct EntryPoints {
#define AMSIMOD_ENTRY_POINT_MEMBER(name, parameters) res (*name) parameters = nullptr;
    AMSIMOD_ENTRY_POINTS(AMSIMOD_ENTRY_POINT_MEMBER)
#undef AMSIMOD_ENTRY_POINT_MEMBER
};

class Module {
public:
    // Loads the library at path, walks and checks its tables, binds every import. On failure
    // returns null and sets *error to one line saying why.
    static std::unique_ptr<Module> Load(const std::string& path, std::string* error);
    ~Module();   // sends message 201 if 200 was sent, then unloads

    res Start();   // plug-in message 200
    res Stop();    // plug-in message 201

    const char* Id() const;
    const char* Version() const;
    // The ExportSpec as the loader walked and checked it: ExportCount entries before its terminator.
    const ServiceEntry* Exports() const;
    size_t ExportCount() const;
    size_t ImportCount() const;
    // The exported service `id`, or null.
    const void* Service(uint64_t id) const;
    template <typename Fn>
    Fn Get(uint64_t id) const { return reinterpret_cast<Fn>(Service(id)); }
    PluginControlFn Control() const;
    // The sixteen entry points, as found when the library was loaded.
    const EntryPoints& Entries() const;
    // Address of any named export of the library, or null.
    void* Symbol(const char* name) const;

private:
    Module() = default;
    struct State;
    std::unique_ptr<State> state_;
};

// The default module path: libamsimod.so (or amsimod.dll) beside the running executable.
std::string DefaultModulePath();
// The host's name for a service the module exports ("MemFsOpen", ...), or null.
const char* ExportName(uint64_t id);

}  // namespace host
