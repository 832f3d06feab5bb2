// Placeholder services of the normalizer until they are built.
#include "module/module.h"

res NormalizerParse(const void*, uint32_t, void**) { return RES_NOT_SUPPORTED; }
res NormalizerGenerate(void*, uint32_t*, char**, uint32_t*) { return RES_NOT_SUPPORTED; }
res NormalizerFree(void*) { return RES_NOT_SUPPORTED; }
