// Turning a script file's bytes into the UTF-16LE text a script host hands to the scan interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace amsiscan {

struct DecodedScript {
    std::u16string text;          // without byte-order mark
    const char* encoding;         // "utf-8", "utf-8-bom", "utf-16le", "utf-16be"
    uint64_t invalidSequences;    // UTF-8 sequences replaced by U+FFFD (or a dangling UTF-16 byte)
};

// Detects a UTF-16LE/BE or UTF-8 byte-order mark; without one the bytes are read as UTF-8.
DecodedScript DecodeScript(std::string_view bytes);

// UTF-8 to UTF-16 for names (invalid sequences become U+FFFD).
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace amsiscan
