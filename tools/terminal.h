// What standard output and standard error are connected to, for the progress bar: one file per
// platform (terminal_posix.cpp, terminal_win.cpp).
#pragma once

namespace amsiscan {

bool StandardErrorIsTerminal();
// Both are terminals, and the same one: what goes to standard output shows where the progress
// bar is drawn.
bool OutputSharesTerminalWithError();

}  // namespace amsiscan
