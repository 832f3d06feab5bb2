// The host's services by ID, and the binding of a module's ImportSpec to them (binding.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "module/abi.h"

namespace host {
// The host's implementation of service `id`, or null when the host does not know the ID.
const void* ServiceById(uint64_t id);
// The host's name for service `id` ("MemAlloc", ...), or null.
const char* ServiceName(uint64_t id);

// Fills every slot of an ImportSpec (walked up to its all-zero entry). When an ID is unknown,
// nothing is written, *error names it and false is returned.
bool BindImports(const ImportEntry* spec, std::string* error);
}  // namespace host

namespace host::svc {
// Services that are bound but never called by the module.
res BoundOnly();
}  // namespace host::svc
