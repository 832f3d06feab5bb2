// Turning a script file's bytes into the UTF-16LE text a script host hands to the scan interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/encoding.h"

namespace amsiscan {

struct DecodedScript {
    std::u16string text;          // without byte-order mark
    const char* encoding;         // "utf-8", "utf-8-bom", "utf-16le", "utf-16be", or a code page's name
    uint64_t invalidSequences;    // UTF-8 sequences replaced by U+FFFD (or a dangling UTF-16 byte)
};

// Detects a UTF-16LE/BE or UTF-8 byte-order mark, or UTF-16 by its zero bytes; otherwise the
// bytes are read as UTF-8.
DecodedScript DecodeScript(std::string_view bytes);

// Decodes in the encoding chosen (ChooseEncoding), its byte-order mark skipped; a code page (its
// name in `codePage`, which must outlive the result) goes through the platform's converter.
// False with *error when the converter refuses.
bool DecodeScriptAs(std::string_view bytes, const EncodingChoice& choice, const std::string& codePage,
                    DecodedScript* out, std::string* error);

// UTF-8 to UTF-16 for names (invalid sequences become U+FFFD).
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace amsiscan
