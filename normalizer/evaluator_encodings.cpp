// Text encodings and streams: Encoding's encodings, GetString and GetBytes, memory and
// compression streams and the reader that decodes them.
#include "normalizer/evaluator_internal.h"

#include "normalizer/deep_codec.h"

namespace evaluator {

namespace {

// Builds the string unit by unit through the Builder, so the value bound and the step budget apply
// to each unit. A byte order mark gets no special handling and stays in the text: EF BB BF in
// UTF-8 gives U+FEFF. Null means a bound was reached; malformed input still gives a string.
EvalValue* DecodeText(Eval* e, uint32_t encoding, const uint8_t* bytes, uint32_t length) {
    Builder b;
    // No branch adds more units than it reads bytes (four UTF-8 bytes give at most two units), so
    // this guess is enough unless the value bound cuts it. The length is widened before the
    // addition so that it cannot wrap.
    if (!BuilderInit(&b, e, static_cast<uint64_t>(length) + 1)) return nullptr;
    uint32_t i = 0;
    if (encoding == ENC_UNICODE || encoding == ENC_BIGENDIAN) {
        // An odd last byte is dropped. Surrogates pass through as they are, since the result is
        // UTF-16 too.
        for (; i + 1 < length; i += 2) {
            const uint16_t unit = encoding == ENC_UNICODE ? static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8))
                                                          : static_cast<uint16_t>((bytes[i] << 8) | bytes[i + 1]);
            if (!BuilderAddUnit(&b, unit)) return nullptr;
        }
        return BuilderFinish(&b);
    }
    if (encoding == ENC_UTF32) {
        for (; i + 3 < length; i += 4) {
            // The top byte is cast before its shift, because a byte promotes to a signed int and
            // 0x80 or more shifted by 24 would not fit in it.
            const uint32_t cp = bytes[i] | (bytes[i + 1] << 8) | (bytes[i + 2] << 16) | (static_cast<uint32_t>(bytes[i + 3]) << 24);
            if (!BuilderAddUnit(&b, cp > 0xFFFF ? static_cast<uint16_t>(0xFFFD) : static_cast<uint16_t>(cp))) return nullptr;
        }
        return BuilderFinish(&b);
    }
    while (i < length) {
        uint32_t c = bytes[i++];
        if (encoding == ENC_ASCII) {
            if (!BuilderAddUnit(&b, c < 0x80 ? static_cast<uint16_t>(c) : static_cast<uint16_t>('?'))) return nullptr;
            continue;
        }
        if (encoding == ENC_DEFAULT || c < 0x80) {
            if (!BuilderAddUnit(&b, static_cast<uint16_t>(c))) return nullptr;
            continue;
        }
        // UTF-8: a malformed sequence gives U+FFFD for its first byte.
        uint32_t extra = (c >= 0xF0 && c < 0xF8) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : 0;
        // Keeps the payload bits of the first byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
        // three further bytes. For E2 82 AC it leaves 2, which the loop below turns into 0x82 and
        // then 0x20AC.
        uint32_t cp = c & (0x3F >> extra);
        // A stray continuation byte has extra 0, and F8 to FF fall into the two-byte case above,
        // so both need rejecting here. The length test also keeps the loop from reading past the
        // end.
        bool valid = extra > 0 && c < 0xF8 && i + extra <= length;
        for (uint32_t k = 0; valid && k < extra; k++) {
            if ((bytes[i + k] & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (bytes[i + k] & 0x3F);
        }
        // Here i stands just after the first byte, so the bytes that follow are decoded afresh: E2
        // 41 gives U+FFFD and then "A".
        if (!valid) {
            if (!BuilderAddUnit(&b, 0xFFFD)) return nullptr;
            continue;
        }
        i += extra;
        if (cp > 0xFFFF) {
            // Splits the code point into a surrogate pair: 0x1F600 leaves 0xF600, whose upper bits
            // give 0xD83D and whose low ten bits give 0xDE00.
            cp -= 0x10000;
            if (!BuilderAddUnit(&b, static_cast<uint16_t>(0xD800 + (cp >> 10))) ||
                !BuilderAddUnit(&b, static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)))) {
                return nullptr;
            }
        } else if (!BuilderAddUnit(&b, static_cast<uint16_t>(cp))) {
            return nullptr;
        }
    }
    return BuilderFinish(&b);
}

// Encoding.GetBytes: the text in the encoding's bytes (a character the encoding cannot hold is
// "?" in ASCII and Default, U+FFFD for a lone surrogate in UTF-8 and UTF-32).
EvalValue* EncodeText(Eval* e, uint32_t encoding, const uint16_t* chars, uint32_t length) {
    // The most bytes one UTF-16 unit can take in the encoding. The writes below are not checked
    // against the buffer, so this must stay an upper bound for each branch.
    const uint64_t unit = encoding == ENC_UTF32 ? 4 : encoding == ENC_UTF8 ? 3 : encoding == ENC_UNICODE || encoding == ENC_BIGENDIAN ? 2 : 1;
    if (!DeepWithinValue(e->request, length, unit) || !DeepStep(e->request, 1 + length / 16)) return nullptr;
    EvalValue* out = NewValue(e, EVAL_BYTES);
    if (out == nullptr) return nullptr;
    // The extra byte keeps the size above zero for an empty text.
    out->bytes = static_cast<uint8_t*>(DeepAlloc(e->request, length * unit + 1));
    if (out->bytes == nullptr) return nullptr;
    uint8_t* b = out->bytes;
    uint32_t n = 0;
    for (uint32_t i = 0; i < length; i++) {
        uint32_t c = chars[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        // The index is tested before the next unit is read, so a high surrogate at the very end
        // counts as lone.
        const bool pair = high && i + 1 < length && chars[i + 1] >= 0xDC00 && chars[i + 1] <= 0xDFFF;
        const bool lone = (c >= 0xD800 && c <= 0xDFFF) && !pair;
        switch (encoding) {
        // The UTF-16 cases copy each unit unchanged, lone surrogates included. The single-byte
        // cases also work per unit, so a surrogate pair becomes two "?".
        case ENC_UNICODE:
            b[n++] = static_cast<uint8_t>(c);
            b[n++] = static_cast<uint8_t>(c >> 8);
            continue;
        case ENC_BIGENDIAN:
            b[n++] = static_cast<uint8_t>(c >> 8);
            b[n++] = static_cast<uint8_t>(c);
            continue;
        case ENC_ASCII: b[n++] = c < 0x80 ? static_cast<uint8_t>(c) : '?'; continue;
        case ENC_DEFAULT: b[n++] = c < 0x100 ? static_cast<uint8_t>(c) : '?'; continue;
        default: break;
        }
        // Advancing i consumes the low surrogate, which must not be seen again as a lone one. D83D
        // DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (pair) c = 0x10000 + ((c - 0xD800) << 10) + (chars[++i] - 0xDC00);
        else if (lone) c = 0xFFFD;
        if (encoding == ENC_UTF32) {
            for (int k = 0; k < 4; k++) b[n++] = static_cast<uint8_t>(c >> (8 * k));
        } else if (c < 0x80) {
            b[n++] = static_cast<uint8_t>(c);
        } else if (c < 0x800) {
            b[n++] = static_cast<uint8_t>(0xC0 | (c >> 6));
            b[n++] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            b[n++] = static_cast<uint8_t>(0xE0 | (c >> 12));
            b[n++] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
            b[n++] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        } else {   // a pair: four bytes for two units, within the three per unit allowed
            b[n++] = static_cast<uint8_t>(0xF0 | (c >> 18));
            b[n++] = static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F));
            b[n++] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
            b[n++] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        }
    }
    // The bytes really written, often fewer than were allocated: ASCII text in UTF-8 fills a third
    // of the buffer.
    out->length = n;
    return out;
}

// The encoding of a code page number or a name, as Encoding.GetEncoding gives it.
EvalValue* EncodingByName(Eval* e, EvalValue* which) {
    static const struct {
        const char* name;
        int64_t codePage;
        uint32_t encoding;
    } kEncodings[] = {
        {"utf-16", 1200, ENC_UNICODE}, {"unicode", 1200, ENC_UNICODE}, {"utf-16be", 1201, ENC_BIGENDIAN},
        {"unicodefffe", 1201, ENC_BIGENDIAN}, {"utf-8", 65001, ENC_UTF8}, {"utf8", 65001, ENC_UTF8},
        {"us-ascii", 20127, ENC_ASCII}, {"ascii", 20127, ENC_ASCII}, {"utf-32", 12000, ENC_UTF32},
        {"iso-8859-1", 28591, ENC_DEFAULT}, {"latin1", 28591, ENC_DEFAULT},
    };
    // Stays -1 when a name is given, which matches no code page in the table and lets the loop
    // compare names instead.
    int64_t page = -1;
    char name[16];
    uint32_t n = 0;
    if (which->kind == EVAL_INT) {
        page = which->number;
    } else if (which->kind == EVAL_STRING && which->length < sizeof name) {
        for (uint32_t i = 0; i < which->length; i++) name[n++] = static_cast<char>(LowerAsciiUnit(which->chars[i] & 0x7F));
    } else {
        return nullptr;
    }
    // Rows that share a code page also share an encoding, so the first match is enough: 1200 stops
    // at "utf-16" and never needs "unicode". A page or name without a row makes the value unknown.
    for (const auto& k : kEncodings) {
        if (page == k.codePage || (page < 0 && WordIsLower(name, n, k.name))) return NewInt(e, k.encoding, EVAL_ENCODING);
    }
    return nullptr;
}

// The bytes a stream yields when read to its end: decompressed for the compression streams.
bool StreamBytes(Eval* e, EvalValue* stream, uint8_t** bytes, uint32_t* length) {
    // A stream's number tells what its bytes are: 0 plain, 1 deflate, 2 gzip. Plain bytes are
    // handed out without a copy, so callers must only read them.
    if (stream->number == 0) {
        *bytes = stream->bytes;
        *length = stream->length;
        return true;
    }
    return InflateBytes(e->request, stream->bytes, stream->length, stream->number == 2, bytes, length);
}

}  // namespace

// Encoding.GetString(bytes[, start, count]).
EvalValue* EncodingGetString(Eval* e, EvalValue* self, EvalValue* args, uint32_t) {
    EvalValue* bytes = ToBytes(e, args->items[0]);
    if (bytes == nullptr) return nullptr;
    // Held in 64 bits: both arguments fit an int, so from + count cannot overflow in the range
    // test. With 10 bytes, start 4 and count 6 pass, while count 7 gives null.
    int64_t from = 0, count = bytes->length;
    if (args->length == 3 && (!ToInt32(e, args->items[1], &from) || !ToInt32(e, args->items[2], &count) || from < 0 ||
                              count < 0 || from + count > bytes->length)) {
        return nullptr;
    }
    return DecodeText(e, static_cast<uint32_t>(self->number), bytes->bytes + from, static_cast<uint32_t>(count));
}

// Encoding.GetBytes(string or char array).
EvalValue* EncodingGetBytes(Eval* e, EvalValue* self, EvalValue* args, uint32_t) {
    EvalValue* text = args->items[0];
    if (text->kind == EVAL_ARRAY) {   // a char array
        // One item that is not a char makes the whole value unknown, as JoinItems would otherwise
        // join its text too.
        for (uint32_t i = 0; i < text->length; i++) {
            if (text->items[i]->kind != EVAL_CHAR) return nullptr;
        }
        text = JoinItems(e, text, nullptr);
    } else if (text->kind != EVAL_STRING) {
        return nullptr;
    }
    if (text == nullptr) return nullptr;
    return EncodeText(e, static_cast<uint32_t>(self->number), text->chars, text->length);
}

// MemoryStream.ToArray() (not a compression stream's).
EvalValue* StreamToArray(Eval* e, EvalValue* self, EvalValue*, uint32_t) {
    if (self->number != 0) return nullptr;
    EvalValue* out = NewValue(e, EVAL_BYTES);
    if (out == nullptr) return nullptr;
    // The array shares the stream's buffer, so changing either in place would change both.
    out->bytes = self->bytes;
    out->length = self->length;
    return out;
}

// Decompression happens here, when the text is asked for, and not when the stream is constructed.
// The reader carries all it needs: number selects the decompression and aux the text encoding.
EvalValue* ReaderReadToEnd(Eval* e, EvalValue* self, EvalValue*, uint32_t) {
    uint8_t* bytes = nullptr;
    uint32_t length = 0;
    if (!StreamBytes(e, self, &bytes, &length)) return nullptr;
    return DecodeText(e, self->aux, bytes, length);
}

// The encoding comes from the data of the member's table entry, which Apply passes on, so one
// function can serve several properties.
EvalValue* EncodingProperty(Eval* e, EvalValue*, EvalValue*, uint32_t encoding) { return NewInt(e, encoding, EVAL_ENCODING); }
EvalValue* GetEncoding(Eval* e, EvalValue*, EvalValue* args, uint32_t) { return EncodingByName(e, args->items[0]); }

// UTF8Encoding, ASCIIEncoding, UnicodeEncoding and UTF32Encoding([flags]): UnicodeEncoding reads
// big-endian when its first argument is true; big-endian UTF-32 is not modelled.
EvalValue* ConstructEncoding(Eval* e, EvalValue*, EvalValue* args, uint32_t encoding) {
    // Goes through ArgCount because args is null for New-Object without arguments.
    const uint32_t argc = ArgCount(args);
    // Must come before the general return below, which would give little-endian for a true flag.
    if (encoding == ENC_UNICODE && argc >= 1 && args->items[0]->kind == EVAL_BOOL && args->items[0]->number) {
        return NewInt(e, ENC_BIGENDIAN, EVAL_ENCODING);
    }
    if (argc >= 1 && args->items[0]->kind != EVAL_BOOL) return nullptr;
    if (encoding == ENC_UTF32 && argc >= 1 && args->items[0]->number) return nullptr;
    return NewInt(e, encoding, EVAL_ENCODING);
}

// NewValue zeroes the value, and the number 0 left in place is what marks a plain memory stream to
// the other functions here. The bytes are shared with the argument's value, not copied.
EvalValue* ConstructMemoryStream(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    EvalValue* bytes = ToBytes(e, args->items[0]);
    if (bytes == nullptr) return nullptr;
    EvalValue* out = NewValue(e, EVAL_STREAM);
    if (out == nullptr) return nullptr;
    out->bytes = bytes->bytes;
    out->length = bytes->length;
    return out;
}

// DeflateStream (data 1) and GZipStream (data 2) over a memory stream, to decompress. A mode
// given as a string is looked at only for its length and first letter (Decompress; Compress
// has 8 letters).
EvalValue* ConstructCompressionStream(Eval* e, EvalValue*, EvalValue* args, uint32_t compression) {
    // A stream records a single compression, so one laid over another compression stream cannot be
    // represented and is unknown.
    if (args->items[0]->kind != EVAL_STREAM || args->items[0]->number != 0) return nullptr;
    if (args->length >= 2) {
        // A mode that is not a string must convert to 0, the value of CompressionMode.Decompress.
        // Without a mode, decompression is assumed.
        int64_t mode = 0;
        EvalValue* m = args->items[1];
        if (m->kind == EVAL_STRING) {
            // The length is tested first, so chars[0] is never read from an empty string.
            if (!(m->length == 10 && LowerAsciiUnit(m->chars[0]) == 'd')) return nullptr;
        } else if (!ToInteger(e, m, &mode) || mode != 0) {
            return nullptr;
        }
    }
    EvalValue* out = NewValue(e, EVAL_STREAM);
    if (out == nullptr) return nullptr;
    *out = *args->items[0];
    // Set after the copy, which brings the source's 0 along. The source value itself stays a plain
    // memory stream.
    out->number = compression;
    return out;
}

// StreamReader(stream[, encoding]): UTF-8 unless an encoding is given.
EvalValue* ConstructStreamReader(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    // Compression streams are accepted as well: the copy below keeps their number, and
    // ReaderReadToEnd acts on it.
    if (args->items[0]->kind != EVAL_STREAM) return nullptr;
    EvalValue* out = NewValue(e, EVAL_READER);
    if (out == nullptr) return nullptr;
    *out = *args->items[0];
    // The copy has overwritten the kind NewValue set with EVAL_STREAM, so it must be put back.
    out->kind = EVAL_READER;
    out->aux = ENC_UTF8;
    if (args->length >= 2) {
        // Any other second argument, such as a bool, makes the reader unknown instead of falling
        // back to UTF-8.
        if (args->items[1]->kind != EVAL_ENCODING) return nullptr;
        out->aux = static_cast<uint32_t>(args->items[1]->number);
    }
    return out;
}

}  // namespace evaluator
