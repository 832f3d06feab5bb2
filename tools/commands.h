// The request-running subcommands of amsiscan: normalize and scan.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"

namespace amsiscan {

// Each takes the words after its subcommand name and returns the process exit code:
// 0 nothing matched, 1 something matched (scan), 2 a usage error or an unreadable input.
int RunNormalize(const host::Module& module, const std::vector<std::string>& args);
int RunScan(const host::Module& module, const std::vector<std::string>& args);

}  // namespace amsiscan
