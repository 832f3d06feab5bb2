// Loading the module: open the library, take and check its four tables and its descriptor, bind
// every import, and drive plug-in 1 with messages 200 and 201.
#include <set>

#include "host/host.h"
#include "host/platform.h"

namespace host {
namespace {

// No table of a sane module comes near this; a walk that gets here found no terminator.
constexpr size_t kMaxTableEntries = 4096;

struct ExportNameRow {
    uint64_t id;
    const char* name;
};
const ExportNameRow kExportNames[] = {
    {SVC_MEMFS_OPEN, "MemFsOpen"},
    {SVC_MEMFS_CREATE, "MemFsCreate"},
    {SVC_MEMFS_REGISTER_BUFFER, "MemFsRegisterBuffer"},
    {SVC_AMSI_VOLUME_OPEN, "AmsiVolumeOpen"},
    {SVC_AMSI_VOLUME_OPEN_EX, "AmsiVolumeOpenEx"},
    {SVC_AMSI_VOLUME_GET_REQUEST, "AmsiVolumeGetRequest"},
    {SVC_AMSI_VOLUME_GET_SCRIPT_RECORD, "AmsiVolumeGetScriptRecord"},
    {SVC_NORMALIZER_PARSE, "NormalizerParse"},
    {SVC_NORMALIZER_GENERATE, "NormalizerGenerate"},
    {SVC_NORMALIZER_FREE, "NormalizerFree"},
    {SVC_MEMFS_GET_USAGE, "MemFsGetUsage"},
    {SVC_MEMFILE_CREATE, "MemFileCreate"},
    {SVC_MEMFILE_COPY_TO, "MemFileCopyTo"},
};

// Counts the entries before the all-zero terminator; false with *error when the table is broken.
bool WalkServices(const ServiceEntry* table, const char* what, size_t* count, std::string* error) {
    std::set<uint64_t> seen;
    for (size_t i = 0;; ++i) {
        if (i == kMaxTableEntries) {
            *error = std::string("its ") + what + " has no terminating entry";
            return false;
        }
        const ServiceEntry& e = table[i];
        if (e.id == 0 && e.function == nullptr) {
            *count = i;
            return true;
        }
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
    const ServiceEntry* same = reinterpret_cast<const ServiceEntry*>(table);   // same 16-byte shape
    return WalkServices(same, what, count, error);
}

}  // namespace

struct Module::State {
    void* library = nullptr;
    std::string path;
    const ServiceEntry* exports = nullptr;
    const ImportEntry* imports = nullptr;
    const PluginEntry* exPlugins = nullptr;
    const PluginEntry* imPlugins = nullptr;
    size_t importCount = 0;
    const char* id = nullptr;
    const char* version = nullptr;
    PluginControlFn control = nullptr;
    bool started = false;
};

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
        State* s;
        ~Closer() {
            if (s != nullptr) platform::CloseLibrary(s->library);
        }
    } closer{state.get()};

    auto table = [&](const char* name, const void** out) -> bool {
        auto fn = reinterpret_cast<TableExportFn>(platform::LibrarySymbol(state->library, name));
        if (fn == nullptr) {
            why = std::string("it does not export ") + name;
            return false;
        }
        res r = fn(out);
        if (r != RES_OK || *out == nullptr) {
            why = std::string(name) + " failed with code " + std::to_string(r);
            return false;
        }
        return true;
    };
    const void *exports = nullptr, *imports = nullptr, *exPlugins = nullptr, *imPlugins = nullptr;
    const void *id = nullptr, *version = nullptr;
    if (!table("GetExportSpec", &exports) || !table("GetImportSpec", &imports) ||
        !table("GetExPluginSpec", &exPlugins) || !table("GetImPluginSpec", &imPlugins) ||
        !table("GetModuleId", &id) || !table("GetModuleVersion", &version))
        return fail(why);

    auto initialize = reinterpret_cast<MMInitializeFn>(platform::LibrarySymbol(state->library, "MMInitialize"));
    if (initialize == nullptr) return fail("it does not export MMInitialize");
    void* descriptor = nullptr;
    res r = initialize(&descriptor);
    if (r != RES_OK || descriptor == nullptr) return fail("MMInitialize failed with code " + std::to_string(r));
    const void* const* words = static_cast<const void* const*>(descriptor);
    if (words[4] != imports || words[5] != imPlugins)
        return fail("its descriptor does not name its ImportSpec and ImPluginSpec");

    size_t exportCount = 0, pluginCount = 0, imPluginCount = 0;
    state->exports = static_cast<const ServiceEntry*>(exports);
    state->imports = static_cast<const ImportEntry*>(imports);
    state->exPlugins = static_cast<const PluginEntry*>(exPlugins);
    state->imPlugins = static_cast<const PluginEntry*>(imPlugins);
    if (!WalkServices(state->exports, "ExportSpec", &exportCount, &why) ||
        !WalkImports(state->imports, &state->importCount, &why) ||
        !WalkPlugins(state->exPlugins, "ExPluginSpec", &pluginCount, &why) ||
        !WalkPlugins(state->imPlugins, "ImPluginSpec", &imPluginCount, &why))
        return fail(why);
    if (imPluginCount != 0)
        return fail("it asks for host plug-in " + std::to_string(state->imPlugins[0].id) +
                    ", which this host does not offer");
    for (size_t i = 0; i < pluginCount; ++i)
        if (state->exPlugins[i].id == 1)
            state->control = reinterpret_cast<PluginControlFn>(const_cast<void*>(state->exPlugins[i].control));
    if (state->control == nullptr) return fail("it offers no plug-in 1");

    if (!BindImports(state->imports, &why)) return fail(why);

    state->id = static_cast<const char*>(id);
    state->version = static_cast<const char*>(version);
    closer.s = nullptr;
    std::unique_ptr<Module> module(new Module);
    module->state_ = std::move(state);
    return module;
}

Module::~Module() {
    if (state_ == nullptr) return;
    if (state_->started) Stop();
    platform::CloseLibrary(state_->library);
}

res Module::Start() {
    res r = state_->control(nullptr, PLUGIN_MSG_START);
    if (r == RES_OK) state_->started = true;
    return r;
}

res Module::Stop() {
    res r = state_->control(nullptr, PLUGIN_MSG_STOP);
    state_->started = false;
    return r;
}

const char* Module::Id() const { return state_->id; }
const char* Module::Version() const { return state_->version; }
const ServiceEntry* Module::Exports() const { return state_->exports; }
size_t Module::ImportCount() const { return state_->importCount; }

const void* Module::Service(uint64_t id) const {
    if (id == 0) return nullptr;
    for (const ServiceEntry* e = state_->exports; e->id != 0 || e->function != nullptr; ++e)
        if (e->id == id) return e->function;
    return nullptr;
}

PluginControlFn Module::Control() const { return state_->control; }

void* Module::Symbol(const char* name) const { return platform::LibrarySymbol(state_->library, name); }

std::string DefaultModulePath() {
    std::string dir = platform::ExecutableDirectory();
    std::string file = platform::LibraryFileName("amsimod");
    return dir.empty() ? file : dir + platform::PathSeparator() + file;
}

const char* ExportName(uint64_t id) {
    for (const ExportNameRow& e : kExportNames)
        if (e.id == id) return e.name;
    return nullptr;
}

}  // namespace host
