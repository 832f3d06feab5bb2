// Code pages through the C library's iconv.
#include <iconv.h>

#include <cerrno>
#include <cstring>

#include "tools/encoding.h"

namespace amsiscan {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

struct Converter {
    explicit Converter(const std::string& from) : handle(iconv_open("UTF-16LE", from.c_str())) {}
    ~Converter() {
        if (ok()) iconv_close(handle);
    }
    bool ok() const { return handle != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle;
};

}  // namespace

bool CodePageKnown(const std::string& name) { return Converter(name).ok(); }

const char* CodePageNames() {
    return "utf-8, utf-16le, utf-16be, utf-16, or a code page of the C library's iconv: windows-1252, cp437, "
           "iso-8859-15, shift_jis, ... (iconv -l lists them)";
}

bool DecodeCodePage(std::string_view bytes, const std::string& name, std::u16string* text, uint64_t* invalid,
                    std::string* error) {
    Converter converter(name);
    if (!converter.ok()) {
        *error = std::strerror(errno);
        return false;
    }
    text->clear();
    // Most code pages give one code unit per byte; the output grows when one gives more.
    std::string out(bytes.size() * 2 + 16, '\0');
    size_t written = 0;
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* dest = out.data() + written;
        size_t destLeft = out.size() - written;
        size_t r = iconv(converter.handle, &in, &inLeft, &dest, &destLeft);
        written = out.size() - destLeft;
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
        } else if (errno == EILSEQ || errno == EINVAL) {
            // A byte the code page does not define (or a sequence cut off at the end): one U+FFFD.
            if (out.size() - written < 2) out.resize(out.size() * 2);
            out[written++] = static_cast<char>(kReplacement & 0xFF);
            out[written++] = static_cast<char>(kReplacement >> 8);
            ++*invalid;
            ++in;
            --inLeft;
        } else {
            *error = std::strerror(errno);
            return false;
        }
    }
    // A stateful code page may still have to return to its initial shift state.
    for (;;) {
        char* dest = out.data() + written;
        size_t destLeft = out.size() - written;
        size_t r = iconv(converter.handle, nullptr, nullptr, &dest, &destLeft);
        written = out.size() - destLeft;
        if (r != static_cast<size_t>(-1) || errno != E2BIG) break;
        out.resize(out.size() * 2);
    }
    text->resize(written / 2);
    for (size_t i = 0; i < written / 2; ++i)
        (*text)[i] = static_cast<char16_t>(static_cast<uint8_t>(out[2 * i]) | static_cast<uint8_t>(out[2 * i + 1]) << 8);
    return true;
}

}  // namespace amsiscan
