// Placeholder services of the AMSI content volume until they are built.
#include "module/module.h"

res AmsiVolumeOpen(const AmsiRequest*, const uint16_t*, void**) { return RES_NOT_SUPPORTED; }
res AmsiVolumeOpenEx(const AmsiRequest*, const uint16_t*, void*, void**) { return RES_NOT_SUPPORTED; }
res AmsiVolumeGetRequest(void*, const AmsiRequest**) { return RES_NOT_SUPPORTED; }
res AmsiVolumeGetScriptRecord(void*, AmsiScriptRecord**) { return RES_NOT_SUPPORTED; }
