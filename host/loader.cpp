// Loading the module: open the library, take and check its four tables and its descriptor, bind
// every import, and drive plug-in 1 with messages 200 and 201.
#include <set>

#include "host/binding.h"
#include "host/loader.h"
#include "host/platform.h"

namespace host {
namespace {

// No table of a sane module comes near this; a walk that gets here found no terminator.
constexpr size_t kMaxTableEntries = 4096;

// One row per service in the AMSIMOD_SERVICES list: the name is the macro argument turned into a
// literal, and the type argument is dropped.
struct ExportNameRow {
    uint64_t id;
    const char* name;
};
#define AMSIMOD_EXPORT_NAME(id, name, type) {id, #name},
const ExportNameRow kExportNames[] = {AMSIMOD_SERVICES(AMSIMOD_EXPORT_NAME)};
#undef AMSIMOD_EXPORT_NAME

// Counts the entries before the all-zero terminator; false with *error when the table is broken.
bool WalkServices(const ServiceEntry* table, const char* what, size_t* count, std::string* error) {
    // IDs met so far. Service stops at the first match, so a second entry with the same ID could
    // never be reached.
    std::set<uint64_t> seen;
    for (size_t i = 0;; ++i) {
        // Tested before the entry is read, so nothing past index 4095 is touched; the longest
        // table accepted has 4095 entries and its terminator.
        if (i == kMaxTableEntries) {
            *error = std::string("its ") + what + " has no terminating entry";
            return false;
        }
        const ServiceEntry& e = table[i];
        // Both fields must be zero to end the table; an entry with just one of them zero falls
        // through to the malformed case.
        if (e.id == 0 && e.function == nullptr) {
            *count = i;
            return true;
        }
        // The ID field is 64 bits wide, but a valid ID is nonzero and fits in 32 bits.
        if (e.id == 0 || e.id > UINT32_MAX || e.function == nullptr) {
            *error = std::string("its ") + what + " entry " + std::to_string(i) + " is malformed (ID " +
                     std::to_string(e.id) + ")";
            return false;
        }
        if (!seen.insert(e.id).second) {
            *error = std::string("its ") + what + " lists ID " + std::to_string(e.id) + " twice";
            return false;
        }
    }
}

// Walks like WalkServices, but uniqueness is judged by slot: one ID may fill two different slots,
// while two entries may not share a slot, since the second binding would overwrite the first.
bool WalkImports(const ImportEntry* table, size_t* count, std::string* error) {
    std::set<const void*> slots;
    for (size_t i = 0;; ++i) {
        if (i == kMaxTableEntries) {
            *error = "its ImportSpec has no terminating entry";
            return false;
        }
        const ImportEntry& e = table[i];
        if (e.id == 0 && e.slot == nullptr && e.reserved == 0) {
            *count = i;
            return true;
        }
        if (e.id == 0 || e.id > UINT32_MAX || e.slot == nullptr || e.reserved != 0) {
            *error = "its ImportSpec entry " + std::to_string(i) + " is malformed (ID " + std::to_string(e.id) + ")";
            return false;
        }
        if (!slots.insert(e.slot).second) {
            *error = "its ImportSpec gives two services the same slot (ID " + std::to_string(e.id) + ")";
            return false;
        }
    }
}

bool WalkPlugins(const PluginEntry* table, const char* what, size_t* count, std::string* error) {
    // Plug-in entries thus obey the service rules: a nonzero 32-bit ID, no duplicates and a
    // non-null control pointer. The cast depends on both structures keeping the same layout.
    const ServiceEntry* same = reinterpret_cast<const ServiceEntry*>(table);   // same 16-byte shape
    return WalkServices(same, what, count, error);
}

// Looks up each entry point by its member's name. A missing one is no error here; Load refuses it
// later if it is among the seven it calls.
EntryPoints FindEntryPoints(void* library) {
    EntryPoints found;
#define AMSIMOD_FIND_ENTRY_POINT(name, parameters) \
    found.name = reinterpret_cast<decltype(found.name)>(platform::LibrarySymbol(library, #name));
    AMSIMOD_ENTRY_POINTS(AMSIMOD_FIND_ENTRY_POINT)
#undef AMSIMOD_FIND_ENTRY_POINT
    return found;
}

}  // namespace

// The tables, strings and control pointer are obtained from the loaded library and not copied, so
// they must not be used once the library is closed.
struct Module::State {
    void* library = nullptr;
    std::string path;
    EntryPoints entries;
    const ServiceEntry* exports = nullptr;
    const ImportEntry* imports = nullptr;
    const PluginEntry* exPlugins = nullptr;
    const PluginEntry* imPlugins = nullptr;
    size_t exportCount = 0;
    size_t importCount = 0;
    const char* id = nullptr;
    const char* version = nullptr;
    PluginControlFn control = nullptr;
    // Set by a successful Start and cleared by Stop; the destructor reads it to decide whether
    // message 201 is still due.
    bool started = false;
};

// Works in stages: open the library, collect what its entry points hand out, check all the tables,
// and only then bind imports and build the Module. No plug-in message is sent; that waits for
// Start.
std::unique_ptr<Module> Module::Load(const std::string& path, std::string* error) {
    std::string why;
    auto fail = [&](const std::string& reason) -> std::unique_ptr<Module> {
        if (error != nullptr) *error = "cannot use module " + path + ": " + reason;
        return nullptr;
    };

    auto state = std::make_unique<State>();
    state->path = path;
    state->library = platform::OpenLibrary(path, &why);
    if (state->library == nullptr) return fail(why);
    // From here on the library is closed again on every failure.
    struct Closer {
        // Declared after the state, so on an early return this is destroyed first and can still
        // read the library handle.
        State* s;
        ~Closer() {
            if (s != nullptr) platform::CloseLibrary(s->library);
        }
    } closer{state.get()};

    state->entries = FindEntryPoints(state->library);
    // Calls the entry point that hands out a table, a string or the descriptor.
    auto take = [&](auto entry, const char* name, auto* out) -> bool {
        if (entry == nullptr) {
            why = std::string("it does not export ") + name;
            return false;
        }
        res r = entry(out);
        // A success code with a null result is refused as well, so later code can dereference what
        // it got.
        if (r != RES_OK || *out == nullptr) {
            why = std::string(name) + " failed with code " + std::to_string(r);
            return false;
        }
        return true;
    };
#define AMSIMOD_TAKE(name, out) take(state->entries.name, #name, out)
    const void *exports = nullptr, *imports = nullptr, *exPlugins = nullptr, *imPlugins = nullptr;
    const char *id = nullptr, *version = nullptr;
    void* descriptor = nullptr;
    // The && chain stops at the first failure, so the reason kept is that one's, and MMInitialize
    // is called only after the six others have succeeded.
    const bool taken = AMSIMOD_TAKE(GetExportSpec, &exports) && AMSIMOD_TAKE(GetImportSpec, &imports) &&
                       AMSIMOD_TAKE(GetExPluginSpec, &exPlugins) && AMSIMOD_TAKE(GetImPluginSpec, &imPlugins) &&
                       AMSIMOD_TAKE(GetModuleId, &id) && AMSIMOD_TAKE(GetModuleVersion, &version) &&
                       AMSIMOD_TAKE(MMInitialize, &descriptor);
#undef AMSIMOD_TAKE
    if (!taken) return fail(why);
    const void* const* words = static_cast<const void* const*>(descriptor);
    // The descriptor is read as an array of pointers; elements 4 and 5 must be the very addresses
    // that GetImportSpec and GetImPluginSpec returned.
    if (words[4] != imports || words[5] != imPlugins)
        return fail("its descriptor does not name its ImportSpec and ImPluginSpec");

    size_t pluginCount = 0, imPluginCount = 0;
    state->exports = static_cast<const ServiceEntry*>(exports);
    state->imports = static_cast<const ImportEntry*>(imports);
    state->exPlugins = static_cast<const PluginEntry*>(exPlugins);
    state->imPlugins = static_cast<const PluginEntry*>(imPlugins);
    // Stops at the first broken table, whose message is then the one reported.
    if (!WalkServices(state->exports, "ExportSpec", &state->exportCount, &why) ||
        !WalkImports(state->imports, &state->importCount, &why) ||
        !WalkPlugins(state->exPlugins, "ExPluginSpec", &pluginCount, &why) ||
        !WalkPlugins(state->imPlugins, "ImPluginSpec", &imPluginCount, &why))
        return fail(why);
    if (imPluginCount != 0)
        return fail("it asks for host plug-in " + std::to_string(state->imPlugins[0].id) +
                    ", which this host does not offer");
    // Needs no early exit: the walk has refused duplicate IDs, so at most one entry matches.
    for (size_t i = 0; i < pluginCount; ++i)
        if (state->exPlugins[i].id == 1)
            state->control = reinterpret_cast<PluginControlFn>(const_cast<void*>(state->exPlugins[i].control));
    if (state->control == nullptr) return fail("it offers no plug-in 1");

    // Binding waits until every check has passed. It is given no count, but WalkImports has
    // already found the terminator.
    if (!BindImports(state->imports, &why)) return fail(why);

    state->id = id;
    state->version = version;
    // Disarms the closer: from here the Module's destructor closes the library, and doing both
    // would close it twice.
    closer.s = nullptr;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Module> module(new Module);
    module->state_ = std::move(state);
    return module;
}

// Stop has to come before the unload, because the control function lives in the library.
Module::~Module() {
    if (state_ == nullptr) return;
    if (state_->started) Stop();
    platform::CloseLibrary(state_->library);
}

res Module::Start() {
    res r = state_->control(nullptr, PLUGIN_MSG_START);
    // After a failed start the flag stays false, so the destructor sends no stop message.
    if (r == RES_OK) state_->started = true;
    return r;
}

res Module::Stop() {
    res r = state_->control(nullptr, PLUGIN_MSG_STOP);
    // Cleared even when the module reports a failure, so the destructor does not send message 201
    // again.
    state_->started = false;
    return r;
}

const char* Module::Id() const { return state_->id; }
const char* Module::Version() const { return state_->version; }
const ServiceEntry* Module::Exports() const { return state_->exports; }
size_t Module::ExportCount() const { return state_->exportCount; }
size_t Module::ImportCount() const { return state_->importCount; }

const void* Module::Service(uint64_t id) const {
    for (size_t i = 0; i < state_->exportCount; ++i)
        if (state_->exports[i].id == id) return state_->exports[i].function;
    return nullptr;
}

PluginControlFn Module::Control() const { return state_->control; }

const EntryPoints& Module::Entries() const { return state_->entries; }

void* Module::Symbol(const char* name) const { return platform::LibrarySymbol(state_->library, name); }

std::string DefaultModulePath() {
    std::string dir = platform::ExecutableDirectory();
    std::string file = platform::LibraryFileName("amsimod");
    // With no directory known, the bare file name is returned and finding it is left to the
    // platform's library search.
    return dir.empty() ? file : dir + platform::PathSeparator() + file;
}

// Searches the host's own list, not a loaded module's table, so it works without a module. The
// names are literals that the caller must not free.
const char* ExportName(uint64_t id) {
    for (const ExportNameRow& e : kExportNames)
        if (e.id == id) return e.name;
    return nullptr;
}

}  // namespace host
