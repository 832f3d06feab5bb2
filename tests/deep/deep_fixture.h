// Shared helpers of the deep normalizer tests: the deep and the strict text of a script, base64
// and compressed data that inflates far beyond the value bound.
#pragma once

#include <cstdint>
#include <string>

#if AMSIMOD_HAVE_ZLIB
#include <zlib.h>
#endif

#include "host/account.h"
#include "normalizer/context.h"
#include "normalizer/deep.h"
#include "normalizer/output.h"
#include "normalizer/reader.h"
#include "tests/support/base64.h"
#include "tests/support/bound_module.h"
#include "tests/support/strict_text.h"

namespace deeptest {

using testbase64::Base64;

#if AMSIMOD_HAVE_ZLIB
// Raw deflate (or gzip) data of mebibytes MiB of zero bytes, about a KiB per MiB. Each MiB is
// compressed on its own (a full flush after it resets the compressor), so its compressed form
// is the same every time and gigabytes are made by repeating it.
inline std::string ZeroBomb(uint32_t mebibytes, bool gzip) {
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK) return "";
    std::string zeros(1u << 20, '\0');
    std::string chunk(1u << 16, '\0');
    auto run = [&](const std::string& in, int flush) {
        std::string out;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(chunk.data());
            z.avail_out = static_cast<uInt>(chunk.size());
            deflate(&z, flush);
            out.append(chunk.data(), chunk.size() - z.avail_out);
        } while (z.avail_out == 0);
        return out;
    };
    const std::string mebibyte = run(zeros, Z_FULL_FLUSH);
    const std::string again = run(zeros, Z_FULL_FLUSH);
    const std::string end = run("", Z_FINISH);
    deflateEnd(&z);
    if (again != mebibyte) return "";   // the repetition would not be the data it claims
    std::string data;
    if (gzip) data.assign("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
    data.reserve(data.size() + mebibyte.size() * mebibytes + 16);
    for (uint32_t i = 0; i < mebibytes; i++) data += mebibyte;
    data += end;
    if (gzip) {
        // The trailer: CRC-32 and size (modulo 2^32) of what the data inflates to.
        const uLong one = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
        uLong crc = 0;
        for (uint32_t i = 0; i < mebibytes; i++) crc = crc32_combine(crc, one, static_cast<z_off_t>(zeros.size()));
        const uint32_t size = static_cast<uint32_t>(uint64_t{mebibytes} << 20);
        for (uint32_t v : {static_cast<uint32_t>(crc), size}) {
            for (int k = 0; k < 4; k++) data += static_cast<char>(v >> (8 * k) & 0xFF);
        }
    }
    return data;
}
#endif

// The statement that reads a deflate (or gzip) stream over base64 data to its end.
inline std::string InflateExpression(const std::string& base64, bool gzip) {
    return std::string("[IO.StreamReader]::new([IO.Compression.") + (gzip ? "GzipStream" : "DeflateStream") +
           "]::new([IO.MemoryStream]::new([Convert]::FromBase64String('" + base64 + "')), 0)).ReadToEnd()";
}

class DeepFixture : public BoundModuleTest {
protected:
    // The deep text of an 8-bit script and its statistics.
    res Deep(const std::string& script, std::string* out, DeepStats* stats = nullptr) {
        char* text = nullptr;
        uint32_t length = 0;
        DeepStats s{};
        res r = DeepNormalizeText(script.c_str(), static_cast<uint32_t>(script.size() + 1), &text, &length, &s);
        if (r != RES_OK) return r;
        out->assign(text, length);
        MemFree(text);
        if (stats != nullptr) *stats = s;
        return RES_OK;
    }
    // Deep, and the most host memory it held at once above what was held before it.
    res DeepPeak(const std::string& script, std::string* out, DeepStats* stats, uint64_t* peak) {
        const host::MemoryAccount before = host::Account();
        host::ResetPeak();
        const res r = Deep(script, out, stats);
        *peak = host::Account().peakBytes - (before.liveBytes + before.poolBytes);
        return r;
    }
    // The strict normalizer's text of the same script.
    res Strict(const std::string& script, std::string* out) {
        return teststrict::StrictText(script.c_str(), static_cast<uint32_t>(script.size() + 1), out);
    }
};

}  // namespace deeptest
