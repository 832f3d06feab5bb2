// The host's pools (pools.cpp).
#pragma once

#include <cstdint>

#include "module/abi.h"

namespace host::svc {
res PoolCreate(uint32_t blockSize, uint32_t flags, void** outPool);
void PoolDestroy(void* pool);
void* PoolAlloc(void* pool, uint32_t size);
}  // namespace host::svc
