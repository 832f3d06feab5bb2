// Module-internal view of the host: the service slots the host fills through the ImportSpec,
// the module-wide state and the services the module offers.
#pragma once

#include "module/abi.h"

// Service slots. Each is a distinct variable written only by the host's binder; the module
// calls through them without testing them.
#define AMSIMOD_DECLARE_SLOT(id, name, type) extern type name;
AMSIMOD_IMPORTS(AMSIMOD_DECLARE_SLOT)
#undef AMSIMOD_DECLARE_SLOT

// Module state shared by the plug-in control and the memory file system.
extern void* g_hMemFSCS;     // memory file system lock, null while none exists
extern uint32_t MemFsUsage;  // bytes held by memory files, guarded by g_hMemFSCS

// Services of the ExportSpec.
res MemFsOpen(const uint16_t* name, void* data, uint32_t dataLength, uint32_t capacity, uint32_t reportedSize,
              uint32_t openFlags, void** outFile);
res MemFsCreate(const uint16_t* name, uint32_t unused, void** outFile);
res MemFsRegisterBuffer(void* owner, void* data, uint32_t dataLength, uint32_t capacity, uint32_t reportedSize,
                        void* extra);
res MemFsGetUsage(uint32_t* out);
res MemFileCreate(const uint16_t* name, uint32_t openFlags, void** outFile);
res MemFileCopyTo(void* memFile, void* stream);
res AmsiVolumeOpen(const AmsiRequest* request, const uint16_t* fileName, void** outVolume);
res AmsiVolumeOpenEx(const AmsiRequest* request, const uint16_t* fileName, void* scanObject, void** outVolume);
res AmsiVolumeGetRequest(void* volume, const AmsiRequest** out);
res AmsiVolumeGetScriptRecord(void* volume, AmsiScriptRecord** out);
res NormalizerParse(const void* input, uint32_t byteLength, void** outContext);
res NormalizerGenerate(void* context, uint32_t outStats[9], char** outText, uint32_t* outLength);
res NormalizerFree(void* context);

res PluginControl(void* context, uint32_t message);

#if defined(_WIN32)
#define AMSIMOD_EXPORT extern "C" __declspec(dllexport)
#else
#define AMSIMOD_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// The sixteen exported entry points.
#define AMSIMOD_DECLARE_ENTRY_POINT(name, parameters) AMSIMOD_EXPORT res name parameters;
AMSIMOD_ENTRY_POINTS(AMSIMOD_DECLARE_ENTRY_POINT)
#undef AMSIMOD_DECLARE_ENTRY_POINT
