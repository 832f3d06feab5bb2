// amsiscan info: load the module and print what it is and what it offers.
#include <cstdio>
#include <filesystem>
#if AMSISCAN_WITH_RULES
#include <yara/libyara.h>
#endif

#include "host/host.h"
#include "host/platform.h"
#include "tools/cli.h"

namespace amsiscan {

// A path given in the options is returned unchecked. Otherwise the default path wins when it
// exists, and the installed folder is tried only in builds that define its directory. When neither
// file is there the default path still comes back, so a caller must expect a path that does not
// exist.
std::string ModulePath(const Options& options) {
    if (!options.modulePath.empty()) return options.modulePath;
    std::string beside = host::DefaultModulePath();
#if defined(AMSISCAN_INSTALLED_MODULE_DIR)
    // Installed, the module is in the library folder, found from the binary's own folder so that
    // the installed tree can be moved.
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string dir = host::platform::ExecutableDirectory();
    // A lookup that ends in an error yields false, so it counts as a missing file and the
    // installed folder gets its turn.
    if (!fs::exists(beside, ec) && !dir.empty()) {
        fs::path installed =
            (fs::path(dir) / AMSISCAN_INSTALLED_MODULE_DIR / host::platform::LibraryFileName("amsimod")).lexically_normal();
        if (fs::exists(installed, ec)) return installed.string();
    }
#endif
    return beside;
}

// Prints the reason to stderr itself, so a caller only has to turn null into an exit code. A
// module that loads but does not start is destroyed on return.
std::unique_ptr<host::Module> LoadModule(const Options& options) {
    std::string path = ModulePath(options);
    std::string error;
    std::unique_ptr<host::Module> module = host::Module::Load(path, &error);
    if (module == nullptr) {
        std::fprintf(stderr, "amsiscan: %s\n", error.c_str());
        return nullptr;
    }
    res started = module->Start();
    if (started != RES_OK) {
        std::fprintf(stderr, "amsiscan: %s: plug-in start failed (0x%08X)\n", path.c_str(), started);
        return nullptr;
    }
    return module;
}

void PrintVersion(FILE* out) {
    std::fprintf(out, "amsiscan %s\n", AMSISCAN_VERSION);
#if AMSISCAN_WITH_RULES
    std::fprintf(out, "rule engine: libyara %d.%d.%d\n", YR_MAJOR_VERSION, YR_MINOR_VERSION, YR_MICRO_VERSION);
#else
    std::fprintf(out, "rule engine: none (built without scan and report)\n");
#endif
    // Default options, so this shows where the module is looked for when no path is given; nothing
    // is loaded.
    Options defaults;
    std::string module = ModulePath(defaults);
    std::error_code ec;
    std::fprintf(out, "module: %s%s\n", module.c_str(), std::filesystem::exists(module, ec) ? "" : " (not found)");
}

int RunInfo(const Options& options) {
    if (!options.inputs.empty()) return UsageError("info takes no arguments");
    std::unique_ptr<host::Module> module = LoadModule(options);
    if (module == nullptr) return kExitUsage;
    // LoadModule hands back only the module, so the path is worked out again from the same
    // options.
    std::string path = ModulePath(options);
    std::printf("module: %s\n", path.c_str());
    std::printf("id: %s\n", module->Id());
    std::printf("version: %s\n", module->Version());
    std::printf("exports: %zu services\n", module->ExportCount());
    for (size_t i = 0; i < module->ExportCount(); ++i) {
        const ServiceEntry& e = module->Exports()[i];
        // An id without a name gives null, which must not reach %s.
        const char* name = host::ExportName(e.id);
        std::printf("  %llu %s\n", static_cast<unsigned long long>(e.id), name != nullptr ? name : "(unknown)");
    }
    std::printf("imports bound: %zu\n", module->ImportCount());
    return kExitOk;
}

}  // namespace amsiscan
