// The module's fixed face to the host: binding tables, descriptor, identification strings,
// the sixteen exported entry points and the control function of plug-in 1.
#include "module/module.h"

// Defines one global function pointer per host service, named after it, so that a call such as
// MemAlloc(n) goes through the pointer. It is null until the host has bound the imports, so no
// service may be called before that.
#define AMSIMOD_DEFINE_SLOT(id, name, type) type name = nullptr;
AMSIMOD_IMPORTS(AMSIMOD_DEFINE_SLOT)
#undef AMSIMOD_DEFINE_SLOT

void* g_hMemFSCS = nullptr;
// Shared by the whole memory file system; MemFsGetUsage reads it while holding g_hMemFSCS.
uint32_t MemFsUsage = 0;

namespace {

// The cast to the interface's prototype checks each service's own.
#define AMSIMOD_EXPORT_ENTRY(id, name, type) {id, reinterpret_cast<const void*>(static_cast<type>(&name))},
// One entry more than the count, for the zero id that marks the end to a host walking the table.
const ServiceEntry kExportSpec[EXPORT_COUNT + 1] = {
    AMSIMOD_SERVICES(AMSIMOD_EXPORT_ENTRY){0, nullptr},
};
#undef AMSIMOD_EXPORT_ENTRY

// Stores the address of the pointer variable, not its value, because the host writes the service's
// address into it.
#define AMSIMOD_IMPORT_ENTRY(id, name, type) {id, &name, 0},
const ImportEntry kImportSpec[IMPORT_COUNT + 1] = {
    AMSIMOD_IMPORTS(AMSIMOD_IMPORT_ENTRY){0, nullptr, 0},
};
#undef AMSIMOD_IMPORT_ENTRY

const PluginEntry kExPluginSpec[2] = {
    {1, reinterpret_cast<const void*>(&PluginControl)},
    {0, nullptr},
};

// Holds just the terminator: the module asks for no plug-ins.
const PluginEntry kImPluginSpec[1] = {{0, nullptr}};

// Nine words; word 4 is the ImportSpec, word 5 the ImPluginSpec, the rest zero.
const void* g_ModuleDescriptor[MODULE_DESCRIPTOR_WORDS] = {
    nullptr, nullptr, nullptr, nullptr, kImportSpec, kImPluginSpec, nullptr, nullptr, nullptr,
};

const char kModuleId[] = "$Id: Orvane 3.28.0.4(Build 10568) $";
const char kModuleVersion[] = "3.28.0.4(Build 10568)";

res StartMemFs() {
    // A live handle means an earlier start; creating another lock would lose that one.
    if (g_hMemFSCS != nullptr) return RES_ALREADY_INITIALIZED;
    res r = LockCreate(&g_hMemFSCS);
    if (r != RES_OK) LogPrintf(4, "g_hMemFSCS CriticalSection_Create [%d]\n", r);
    MemFsUsage = 0;
    return r;
}

res StopMemFs() {
    if (g_hMemFSCS == nullptr) return RES_OK;
    res r = LockDestroy(g_hMemFSCS);
    if (r != RES_OK) LogPrintf(4, "g_hMemFSCS CriticalSection_Destroy result[%d]\n", r);
    // Cleared even when LockDestroy fails, so that a later start is accepted and MemFsGetUsage
    // refuses in the meantime.
    g_hMemFSCS = nullptr;
    return r;
}

}  // namespace

res PluginControl(void* /*context*/, uint32_t message) {
    switch (message) {
        case PLUGIN_MSG_START: return StartMemFs();
        case PLUGIN_MSG_STOP: return StopMemFs();
        // Accepted without any work, so the host does not take them for errors.
        case 203: case 204: case 205: case 206: return RES_OK;
        default: return RES_BAD_ARG;
    }
}

// These getters write through out unchecked, so the caller must pass a valid pointer.
res GetExportSpec(const void** out) { *out = kExportSpec; return RES_OK; }
res GetImportSpec(const void** out) { *out = kImportSpec; return RES_OK; }
res GetExPluginSpec(const void** out) { *out = kExPluginSpec; return RES_OK; }
res GetImPluginSpec(const void** out) { *out = kImPluginSpec; return RES_OK; }
res GetModuleId(const char** out) { *out = kModuleId; return RES_OK; }
res GetModuleVersion(const char** out) { *out = kModuleVersion; return RES_OK; }

res MMInitialize(void** out) {
    if (out == nullptr) return RES_BAD_ARG;
    *out = g_ModuleDescriptor;
    return RES_OK;
}

// This and the six entry points below store a table address although they report
// RES_NOT_SUPPORTED; callers must go by the result code, not by out.
res MMApplyUpdate(const void** out) { *out = kImPluginSpec; return RES_NOT_SUPPORTED; }
res MMFinalize(const void** out) { *out = kExPluginSpec; return RES_NOT_SUPPORTED; }
res MMFiniThread(const void** out) { *out = kImPluginSpec; return RES_NOT_SUPPORTED; }
res MMGetDate(const void** out) { *out = kImPluginSpec; return RES_NOT_SUPPORTED; }
res MMGetVersion(const void** out) { *out = kImportSpec; return RES_NOT_SUPPORTED; }
res MMInitThread(const void** out) { *out = kImportSpec; return RES_NOT_SUPPORTED; }
res MMUpdateModules(const void** out) { *out = kImportSpec; return RES_NOT_SUPPORTED; }

res ControlEntry(void*, void*, void*, void*) { return RES_NOT_SUPPORTED; }
res DispatchEntry(void*, void*, void*, void*) { return RES_NOT_SUPPORTED; }
