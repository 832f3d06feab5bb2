// The module's code linked into a test, a benchmark or a fuzz target, bound to the host layer:
// every service slot bound and the memory file system started, and what a run left alive in
// the host's account. Free of any test framework, so that every kind of program shares it.
#pragma once

#include <string>

#include "host/host.h"
#include "module/module.h"

namespace testbinding {

// Binds every service slot to the host, disarms fault injection and starts the memory file
// system afresh (message 201, then 200). False with *error when a step fails.
inline bool BindAndStart(std::string* error) {
    const void* spec = nullptr;
    if (GetImportSpec(&spec) != RES_OK) {
        *error = "GetImportSpec failed";
        return false;
    }
    if (!host::BindImports(static_cast<const ImportEntry*>(spec), error)) return false;
    host::FailNthAllocation(0, 0);
    PluginControl(nullptr, PLUGIN_MSG_STOP);
    if (PluginControl(nullptr, PLUGIN_MSG_START) != RES_OK) {
        *error = "plug-in message 200 failed";
        return false;
    }
    return true;
}

// What is alive in after and was not in before (blocks, pools, lists, framework objects), one
// line each with both counts; empty when nothing leaked.
inline std::string Leaks(const host::MemoryAccount& before, const host::MemoryAccount& after) {
    std::string leaks;
    const auto check = [&](const char* what, uint64_t was, uint64_t is) {
        if (was != is) leaks += std::string(what) + " leaked: " + std::to_string(was) + " before, " + std::to_string(is) + " after\n";
    };
    check("MemAlloc blocks", before.liveBlocks, after.liveBlocks);
    check("pools", before.livePools, after.livePools);
    check("lists", before.liveLists, after.liveLists);
    check("framework objects", before.liveObjects, after.liveObjects);
    return leaks;
}

}  // namespace testbinding
