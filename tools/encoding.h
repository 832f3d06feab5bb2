// How an input's bytes are read as text: told by a byte-order mark, by the pattern of zero bytes
// of UTF-16 without one, or named with --encoding; and whether they look like text at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace amsiscan {

enum class Encoding : uint8_t { kUtf8, kUtf16Le, kUtf16Be, kCodePage };

// What --encoding asked for (the default: told from the bytes).
struct EncodingRequest {
    bool automatic = true;
    Encoding encoding = Encoding::kUtf8;
    std::string codePage;      // kCodePage: the name as given
};

// Parses --encoding NAME: "auto", "utf-8", "utf-16le", "utf-16be", "utf-16" (little-endian unless a
// byte-order mark says otherwise), or a code page the platform converts (see CodePageNames).
// False with *error when the name is not known.
bool ParseEncoding(const std::string& name, EncodingRequest* request, std::string* error);

// The encoding chosen for one input.
struct EncodingChoice {
    Encoding encoding = Encoding::kUtf8;
    size_t bomLength = 0;          // bytes of byte-order mark to skip
    const char* name = "utf-8";    // "utf-8", "utf-8-bom", "utf-16le", "utf-16be"; for a code page, null
    const char* by = "default";    // "bom", "zero bytes", "--encoding", "default"
};

// Chooses the encoding of an input: --encoding when given (a byte-order mark of the same encoding
// is skipped), else a byte-order mark, else UTF-16 told by its zero bytes (in the first
// kSniffBytes), else UTF-8.
EncodingChoice ChooseEncoding(std::string_view bytes, const EncodingRequest& request);

// Bytes looked at to tell UTF-16 without a byte-order mark, and binary input.
constexpr size_t kSniffBytes = 64 * 1024;

// Binary: a NUL code unit among the first kSniffBytes of input once decoded (zero bytes that are
// halves of UTF-16 code units do not count), as grep -I and similar tools tell binary files.
bool LooksBinary(const std::u16string& text, Encoding encoding);

// Converts bytes in a code page to UTF-16 (the platform's converter); false with *error when the
// converter refuses. Sequences the code page does not define become U+FFFD where the platform
// tells them (counted in *invalid).
bool DecodeCodePage(std::string_view bytes, const std::string& name, std::u16string* text, uint64_t* invalid,
                    std::string* error);
// True when the platform converts from this code page.
bool CodePageKnown(const std::string& name);
// One line for --help: which code page names this build takes.
const char* CodePageNames();

}  // namespace amsiscan
