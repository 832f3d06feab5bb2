#include "tools/encoding.h"

#include <algorithm>

namespace amsiscan {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool StartsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && bytes.substr(0, prefix.size()) == prefix;
}

const std::string_view kBomUtf8("\xEF\xBB\xBF", 3);
const std::string_view kBomUtf16Le("\xFF\xFE", 2);
const std::string_view kBomUtf16Be("\xFE\xFF", 2);

// UTF-16 without a byte-order mark, told by where its zero bytes fall: a script is mostly ASCII,
// so at least half of its code units have a zero high byte (the second byte of each pair in
// little-endian order, the first in big-endian), and hardly any the other way round. Text in
// 8-bit encodings has no zero bytes at all; binary data has them on both sides.
EncodingChoice SniffUtf16(std::string_view bytes, EncodingChoice otherwise) {
    const size_t pairs = std::min(bytes.size(), kSniffBytes) / 2;
    if (pairs == 0) return otherwise;
    size_t lowHalf = 0, highHalf = 0;   // units like "A\0" and like "\0A"
    for (size_t i = 0; i < pairs; ++i) {
        const bool first = bytes[2 * i] == '\0', second = bytes[2 * i + 1] == '\0';
        if (second && !first) ++lowHalf;
        if (first && !second) ++highHalf;
    }
    if (2 * lowHalf >= pairs && 8 * highHalf <= lowHalf) return EncodingChoice{Encoding::kUtf16Le, 0, "utf-16le", "zero bytes"};
    if (2 * highHalf >= pairs && 8 * lowHalf <= highHalf) return EncodingChoice{Encoding::kUtf16Be, 0, "utf-16be", "zero bytes"};
    return otherwise;
}

}  // namespace

bool ParseEncoding(const std::string& given, EncodingRequest* request, std::string* error) {
    const std::string name = Lower(given);
    *request = EncodingRequest{};
    if (name == "auto") return true;
    request->automatic = false;
    if (name == "utf-8" || name == "utf8") {
        request->encoding = Encoding::kUtf8;
    } else if (name == "utf-16le" || name == "utf16le" || name == "utf-16" || name == "utf16") {
        request->encoding = Encoding::kUtf16Le;
        if (name == "utf-16" || name == "utf16") request->codePage = "utf-16";   // a byte-order mark may turn it
    } else if (name == "utf-16be" || name == "utf16be") {
        request->encoding = Encoding::kUtf16Be;
    } else if (CodePageKnown(given)) {
        request->encoding = Encoding::kCodePage;
        request->codePage = given;
    } else {
        *error = "unknown encoding '" + given + "' (" + CodePageNames() + ")";
        return false;
    }
    return true;
}

EncodingChoice ChooseEncoding(std::string_view bytes, const EncodingRequest& request) {
    if (!request.automatic) {
        EncodingChoice choice{request.encoding, 0, nullptr, "--encoding"};
        switch (request.encoding) {
            case Encoding::kUtf8:
                choice.name = "utf-8";
                if (StartsWith(bytes, kBomUtf8)) {
                    choice.name = "utf-8-bom";
                    choice.bomLength = kBomUtf8.size();
                }
                break;
            case Encoding::kUtf16Le:
            case Encoding::kUtf16Be:
                if (request.codePage == "utf-16" && StartsWith(bytes, kBomUtf16Be)) choice.encoding = Encoding::kUtf16Be;
                choice.name = choice.encoding == Encoding::kUtf16Le ? "utf-16le" : "utf-16be";
                if (StartsWith(bytes, choice.encoding == Encoding::kUtf16Le ? kBomUtf16Le : kBomUtf16Be))
                    choice.bomLength = 2;
                break;
            case Encoding::kCodePage:
                break;
        }
        return choice;
    }
    if (StartsWith(bytes, kBomUtf16Le)) return EncodingChoice{Encoding::kUtf16Le, 2, "utf-16le", "bom"};
    if (StartsWith(bytes, kBomUtf16Be)) return EncodingChoice{Encoding::kUtf16Be, 2, "utf-16be", "bom"};
    if (StartsWith(bytes, kBomUtf8)) return EncodingChoice{Encoding::kUtf8, 3, "utf-8-bom", "bom"};
    return SniffUtf16(bytes, EncodingChoice{});
}

bool LooksBinary(const std::u16string& text, Encoding encoding) {
    const bool wide = encoding == Encoding::kUtf16Le || encoding == Encoding::kUtf16Be;
    const size_t units = std::min(text.size(), wide ? kSniffBytes / 2 : kSniffBytes);
    return std::find(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(units), u'\0') !=
           text.begin() + static_cast<std::ptrdiff_t>(units);
}

}  // namespace amsiscan
