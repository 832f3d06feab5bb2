// The host's lists (lists.cpp).
#pragma once

#include <cstdint>

#include "module/abi.h"

namespace host::svc {
res ListCreate(void** outList);
res ListAppend(void* list, void* element);
// Moves the later elements down one place: removing index 1 of three leaves the old index 2 at 1.
res ListRemove(void* list, uint32_t index);
res ListCount(void* list, uint32_t* outCount);
res ListGet(void* list, uint32_t index, void** outElement);
void ListDestroy(void* list, uint32_t flags);
}  // namespace host::svc
