#include <windows.h>

#include "tools/terminal.h"

namespace amsiscan {
namespace {

bool IsConsole(DWORD which) {
    DWORD mode = 0;
    HANDLE handle = GetStdHandle(which);
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

bool StandardErrorIsTerminal() { return IsConsole(STD_ERROR_HANDLE); }

// A process has at most one console: two handles that are consoles are the same one.
bool OutputSharesTerminalWithError() { return IsConsole(STD_OUTPUT_HANDLE) && IsConsole(STD_ERROR_HANDLE); }

}  // namespace amsiscan
