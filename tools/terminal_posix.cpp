/*
 * Recognises terminals with isatty, then compares device numbers to tell whether both streams
 * reach the same one.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "tools/terminal.h"

namespace amsiscan {

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) != 0; }

bool OutputSharesTerminalWithError() {
    if (isatty(STDOUT_FILENO) == 0 || isatty(STDERR_FILENO) == 0) return false;
    struct stat out {}, err {};
    if (fstat(STDOUT_FILENO, &out) != 0 || fstat(STDERR_FILENO, &err) != 0) return true;   // assume so
    // st_rdev identifies the terminal itself, st_dev the file system holding its node.
    return out.st_rdev == err.st_rdev;
}

}  // namespace amsiscan
