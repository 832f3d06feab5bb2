// The members the evaluator models, by name: the table of members of values and the table of
// static members and constructors, with the members that belong to no other part, and the reading
// of a member, a static member, a method's arguments and an index.
#include "normalizer/evaluator_internal.h"

#include "normalizer/deep_codec.h"

namespace evaluator {

namespace {

// The name of a member at pos (letters, digits and "_"); its length, 0 for none.
uint32_t ReadMemberName(Eval* e, const char** name) {
    // The cursor moves past the name even if the caller later rejects it, and the name is left as
    // a pointer into the source text with no NUL after it, so it has to travel together with the
    // returned length.
    const uint32_t start = e->pos;
    while (e->pos < e->end && IsNameByte(e->s[e->pos])) e->pos++;
    *name = e->s + start;
    return e->pos - start;
}

// Arguments "(a, b)" after a method or constructor name; null args for "()".
bool ReadArguments(Eval* e, EvalValue** args) {
    // Blanks before the parenthesis are skipped here, so "Name (a)" reads like "Name(a)". On a
    // false return the cursor stays wherever reading stopped; nothing rewinds it.
    SkipBlanks(e);
    if (!At(e, '(')) return false;
    e->pos++;
    SkipBlanks(e);
    // "()" gets its own branch because the loop below expects an expression first. It yields an
    // array of length 0 rather than a null pointer, so a member can read args->length without a
    // check.
    if (At(e, ')')) {
        e->pos++;
        *args = NewArray(e, 0);
        return *args != nullptr;
    }
    // Room for eight arguments is taken up front, and the list is cut to its real length at the
    // end.
    EvalValue* list = NewArray(e, 8);
    if (list == nullptr) return false;
    uint32_t count = 0;
    for (;;) {
        // The comma-free form of the expression parser is needed: the comma belongs to the
        // argument list here and would otherwise join the arguments into one array value.
        EvalValue* v = ParseExpressionNoComma(e);
        // The count is tested after the expression is read and before it is stored: the eighth
        // argument goes into items[7], and a ninth makes the whole call fail instead of writing
        // past the array.
        if (v == nullptr || count == 8) return false;
        list->items[count++] = v;
        SkipBlanks(e);
        if (At(e, ',')) {
            e->pos++;
            continue;
        }
        if (!At(e, ')')) return false;
        e->pos++;
        break;
    }
    // Without this the list would keep length 8 with empty slots behind the real arguments, and
    // both the choice of a table row by argument count and loops over args->length would go wrong.
    list->length = count;
    *args = list;
    return true;
}

// Length and Count of a string, an array or bytes.
EvalValue* MemberLength(Eval* e, EvalValue* self, EvalValue*, uint32_t) { return NewInt(e, self->length); }
// The text the value holds: a variable's Name, a match's Value.
EvalValue* MemberText(Eval* e, EvalValue* self, EvalValue*, uint32_t) { return StringOf(e, self->chars, self->length); }
// The table row takes no arguments, so ToString with a format finds no row instead of having its
// format silently ignored.
EvalValue* MemberToString(Eval* e, EvalValue* self, EvalValue*, uint32_t) { return ToStringValue(e, self); }
// A match value carries its position in number, beside its text in chars.
EvalValue* MatchIndex(Eval* e, EvalValue* self, EvalValue*, uint32_t) { return NewInt(e, self->number); }

// The values of a collection of matches, one by one.
EvalValue* MatchValues(Eval* e, EvalValue* self, EvalValue*, uint32_t) {
    // The result has one slot for each item from the start, so the loop fills slots in place and
    // has no length to correct afterwards.
    EvalValue* out = NewArray(e, self->length);
    // Work is charged to the request before it is done, at one step plus one for every 16 items;
    // 40 items cost 3. When the charge is refused the result is null.
    if (out == nullptr || !DeepStep(e->request, 1 + self->length / 16)) return nullptr;
    for (uint32_t i = 0; i < self->length; i++) {
        // The table offers this for every array, not just for collections of matches, so each
        // item's kind is checked. One item that is not a match makes the whole read fail, as its
        // chars would not be a match's text.
        EvalValue* m = self->items[i];
        if (m->kind != EVAL_MATCH || (out->items[i] = StringOf(e, m->chars, m->length)) == nullptr) return nullptr;
    }
    return out;
}

// The Value of what Get-Variable gives: the variable's value.
EvalValue* VariableValue(Eval* e, EvalValue* self, EvalValue*, uint32_t) {
    char variable[128];
    // The name is narrowed from 16-bit units into a fixed buffer. Names of 128 units or more give
    // null; 127 is the longest that passes. No NUL is added, since the lookup is given the length.
    if (self->length >= sizeof variable) return nullptr;
    for (uint32_t i = 0; i < self->length; i++) variable[i] = static_cast<char>(self->chars[i]);
    return LookupVariable(e, variable, self->length);
}

// Types whose static members are all properties but the methods listed: a name not listed is
// unknown without its arguments being read.
constexpr uint32_t TYPES_OF_PROPERTIES = TYPE_ENCODING | TYPE_COMPRESSION_MODE | TYPE_REGEX_OPTIONS;

// A member of an enumeration the evaluator reads as its number.
EvalValue* EnumNumber(Eval* e, EvalValue*, EvalValue*, uint32_t value) { return NewInt(e, value); }

// P fills both argument-count columns of a row read without parentheses; ANY in the last column
// leaves the number of arguments open above the minimum.
constexpr uint32_t P = EVAL_PROPERTY;
constexpr uint32_t ANY = EVAL_ANY_ARGS;
// The kinds whose length field is what a script sees as Length or Count.
constexpr uint32_t TEXTS = KindBit(EVAL_STRING) | KindBit(EVAL_ARRAY) | KindBit(EVAL_BYTES);
constexpr uint32_t STRING = KindBit(EVAL_STRING);
constexpr uint32_t CREDENTIAL = KindBit(EVAL_CREDENTIAL);

// Members of values, by the kinds of value they are read on.
constexpr EvalMember kMembers[] = {
    {"count", MemberLength, TEXTS, 0, P, P},
    {"domain", CredentialDomain, CREDENTIAL, 0, P, P},
    {"getbytes", EncodingGetBytes, KindBit(EVAL_ENCODING), 0, 1, 1},
    {"getnetworkcredential", GetNetworkCredential, CREDENTIAL, 0, 0, 0},
    {"getstring", EncodingGetString, KindBit(EVAL_ENCODING), 0, 1, 1},
    {"getstring", EncodingGetString, KindBit(EVAL_ENCODING), 0, 3, 3},
    {"index", MatchIndex, KindBit(EVAL_MATCH), 0, P, P},
    {"insert", StringInsert, STRING, 0, 2, 2},
    {"length", MemberLength, TEXTS, 0, P, P},
    {"name", MemberText, KindBit(EVAL_VARINFO), 0, P, P},
    {"password", CredentialPassword, CREDENTIAL, 0, P, P},
    {"readtoend", ReaderReadToEnd, KindBit(EVAL_READER), 0, 0, 0},
    {"remove", StringRemove, STRING, 0, 1, 2},
    {"replace", StringReplace, STRING, 0, 2, 2},
    {"securepassword", CredentialSecurePassword, CREDENTIAL, 0, P, P},
    {"split", StringSplit, STRING, 0, 0, 1},
    {"substring", StringSubstring, STRING, 0, 1, 2},
    {"toarray", StreamToArray, KindBit(EVAL_STREAM), 0, 0, 0},
    {"tochararray", StringToCharArray, STRING, 0, 0, 0},
    {"tolower", StringCase, STRING, 0, 0, 0},
    {"tolowerinvariant", StringCase, STRING, 0, 0, 0},
    {"tostring", MemberToString,
     STRING | KindBit(EVAL_CHAR) | KindBit(EVAL_INT) | KindBit(EVAL_BOOL) | KindBit(EVAL_ENUM) | KindBit(EVAL_MATCH), 0, 0, 0},
    {"toupper", StringCase, STRING, 1, 0, 0},
    {"toupperinvariant", StringCase, STRING, 1, 0, 0},
    {"trim", StringTrim, STRING, TRIM_START | TRIM_END, 0, 1},
    {"trimend", StringTrim, STRING, TRIM_END, 0, 1},
    {"trimstart", StringTrim, STRING, TRIM_START, 0, 1},
    {"username", CredentialUserName, CREDENTIAL, 0, P, P},
    {"value", MemberText, KindBit(EVAL_MATCH), 0, P, P},
    {"value", MatchValues, KindBit(EVAL_ARRAY), 0, P, P},
    {"value", VariableValue, KindBit(EVAL_VARINFO), 0, P, P},
};
// The build fails when a row is out of order, so a new member has to go into its alphabetical
// place. Equal names may stand next to each other, as the three "value" rows do; their receiver
// kinds or argument counts tell them apart.
static_assert(NamesSorted(kMembers));
constexpr NameFilter kMemberFilter = MakeNameFilter(kMembers);

// [Convert]::FromBase64CharArray(chars, offset, length): the base64 of those characters.
EvalValue* FromBase64CharArray(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    // The table row demands exactly three arguments, so items[0] to items[2] can be read without
    // looking at args->length.
    EvalValue* chars = args->items[0];
    int64_t from = 0, count = 0;
    // The sum is formed in 64 bits, so two large ints cannot wrap round and pass the test. With 10
    // characters, offset 8 and count 2 reach exactly the end and pass; count 3 makes 11 and gives
    // null.
    if (chars->kind != EVAL_ARRAY || !ToInt32(e, args->items[1], &from) || !ToInt32(e, args->items[2], &count) ||
        from < 0 || count < 0 || from + count > chars->length) {
        return nullptr;
    }
    EvalValue* text = NewString(e, static_cast<uint64_t>(count));
    if (text == nullptr || !DeepStep(e->request, 1 + count / 16)) return nullptr;
    for (int64_t i = 0; i < count; i++) {
        // Items have to be characters already: a number or a one-letter string in the array ends
        // the call with null rather than being converted.
        if (chars->items[from + i]->kind != EVAL_CHAR) return nullptr;
        text->chars[i] = static_cast<uint16_t>(chars->items[from + i]->number);
    }
    EvalValue* out = NewValue(e, EVAL_BYTES);
    // The decoder writes its buffer and length straight into the new value, which is returned only
    // after decoding has succeeded.
    if (out == nullptr || !DecodeBase64(e->request, text->chars, text->length, &out->bytes, &out->length)) return nullptr;
    return out;
}

EvalValue* FromBase64String(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    // The argument is turned into text first, so it need not be a string value already.
    EvalValue* text = ToStringValue(e, args->items[0]);
    if (text == nullptr) return nullptr;
    EvalValue* out = NewValue(e, EVAL_BYTES);
    if (out == nullptr || !DecodeBase64(e->request, text->chars, text->length, &out->bytes, &out->length)) return nullptr;
    return out;
}

// The data of a [Convert]::To<integer>: the type's bits, and whether it is signed.
constexpr uint32_t CONVERT_SIGNED = 0x100;

// [Convert]::ToInt16 / ToInt32 / ToInt64 / ToByte (value[, base]): null wherever .NET fails: a
// value outside the type, a decimal string that is not only digits, digits of another base that
// need more bits than the type has. The digits of bases 2, 8 and 16 are the bits of the value, so
// the signed types read them as two's complement.
EvalValue* ConvertToInteger(Eval* e, EvalValue*, EvalValue* args, uint32_t data) {
    EvalValue* value = args->items[0];
    // The table row allows one or two arguments. A null baseArg also records that no base was
    // written, which matters below even though base is 10 in both cases.
    EvalValue* baseArg = args->length == 2 ? args->items[1] : nullptr;
    const uint32_t bits = data & 0xFF;
    const bool isSigned = (data & CONVERT_SIGNED) != 0;
    // ToByte and ToInt16 results are held as 32-bit ints; only the 64-bit conversion makes a long.
    const uint32_t type = bits == 64 ? EVAL_INT64 : EVAL_INT32;
    int64_t base = 10;
    // A base that cannot be read as an integer, or is not 2, 8, 10 or 16, gives null before the
    // value is looked at.
    if (baseArg != nullptr && (!ToInteger(e, baseArg, &base) || (base != 2 && base != 8 && base != 10 && base != 16))) {
        return nullptr;
    }
    if (base == 10) {
        // The limits come from the width: signed 16 bits give max 32767 and min -32768, unsigned 8
        // bits give 255 and 0. The shift is done unsigned, so for 64 signed bits it stays defined.
        // An unsigned 64-bit row would shift by 64, which C++ leaves undefined, so the table must
        // not gain one.
        const int64_t max = isSigned ? static_cast<int64_t>((uint64_t{1} << (bits - 1)) - 1)
                                     : static_cast<int64_t>((uint64_t{1} << bits) - 1);
        const int64_t min = isSigned ? -max - 1 : 0;
        // Text is checked here before ToInteger sees it, so "0x10" and "1.5" give null whatever
        // ToInteger itself would accept. Values of other kinds skip this and are only held to the
        // range.
        if (value->kind == EVAL_STRING) {
            // Decimal digits after an optional sign; blanks around them only without a base.
            uint32_t a = 0, b = value->length;
            if (baseArg == nullptr) {
                while (a < b && (value->chars[a] == ' ' || value->chars[a] == '\t')) a++;
                while (b > a && (value->chars[b - 1] == ' ' || value->chars[b - 1] == '\t')) b--;
            }
            // One sign at most is skipped: in "+-5" the minus is then met as a non-digit and
            // fails.
            if (a < b && (value->chars[a] == '-' || value->chars[a] == '+')) a++;
            // Nothing left after blanks and sign means "", "  " or "-", none of which is a number.
            if (a == b) return nullptr;
            for (uint32_t i = a; i < b; i++) {
                if (value->chars[i] < '0' || value->chars[i] > '9') return nullptr;
            }
        }
        int64_t v = 0;
        // The range is tested on the 64-bit value, so ToByte of "256" or "-1" gives null instead
        // of wrapping.
        if (!ToInteger(e, value, &v) || v < min || v > max) return nullptr;
        return NewNumber(e, v, type);
    }
    // With base 2, 8 or 16 the value is read through its text, so the int 10 with base 16 becomes
    // "10" and gives 16. The longest text that can fit is 64 binary digits, hence the limit.
    EvalValue* text = ToStringValue(e, value);
    if (text == nullptr || text->length == 0 || text->length > 64) return nullptr;
    uint64_t digits = 0;
    for (uint32_t i = 0; i < text->length; i++) {
        const uint16_t u = LowerAsciiUnit(text->chars[i]);
        // Anything that is no digit or a to f becomes 99, above every base, so the single
        // comparison below rejects both foreign characters and digits too large for the base, such
        // as 8 in base 8.
        const uint64_t d = (u >= '0' && u <= '9') ? u - '0' : (u >= 'a' && u <= 'f') ? u - 'a' + 10 : 99;
        // Digits gather from the left: "1F" in base 16 gives 1, then 1 * 16 + 15 = 31. The checked
        // operations turn a value beyond 64 bits into null, which the length limit alone would not
        // do for bases 8 and 16.
        if (d >= static_cast<uint64_t>(base) || !CheckedMul<uint64_t>(digits, base, &digits) ||
            !CheckedAdd<uint64_t>(digits, d, &digits)) {
            return nullptr;
        }
    }
    // A set bit above the type's width fails: "100" in base 16 is 256 and does not fit ToByte.
    // Width 64 is left out because shifting by 64 is undefined, and the checked arithmetic has
    // covered it.
    if (bits < 64 && (digits >> bits) != 0) return nullptr;
    int64_t v = static_cast<int64_t>(digits);   // two's complement for a 64-bit value
    // When the type's top bit is set, 2 to the power of the width is taken off: ToInt16 of "FFFF"
    // in base 16 gives 65535 - 65536 = -1. ToByte is unsigned, so "FF" stays 255.
    if (isSigned && bits < 64 && (digits >> (bits - 1)) != 0) v -= int64_t{1} << bits;
    return NewNumber(e, v, type);
}

EvalValue* ConvertToChar(Eval* e, EvalValue*, EvalValue* args, uint32_t) { return ToChar(e, args->items[0]); }

// [string]::Join(separator, items...): an array, or the items given one by one.
EvalValue* StringJoin(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    // The second argument goes on as it is, so that an array there is joined item by item rather
    // than as a single value. Note that JoinItems takes the separator last, while the script
    // writes it first.
    if (args->length == 2) return JoinItems(e, args->items[1], args->items[0]);
    // The separator is args->items[0], so the items are moved down by one: ("-", a, b, c) becomes
    // the list a, b, c. The table's minimum of two arguments keeps the length from going below
    // zero.
    EvalValue* rest = NewArray(e, args->length - 1);
    if (rest == nullptr) return nullptr;
    for (uint32_t i = 1; i < args->length; i++) rest->items[i - 1] = args->items[i];
    return JoinItems(e, rest, args->items[0]);
}

EvalValue* StringConcat(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    // A single argument may be an array whose items are to be joined. Otherwise the argument list
    // serves as the list of items, also when it is empty; a null separator stands for none.
    if (args->length == 1) return JoinItems(e, args->items[0], nullptr);
    return JoinItems(e, args, nullptr);
}

// [char]::ConvertFromUtf32: a code point below 0x10000 that is not a surrogate gives one character.
EvalValue* CharFromUtf32(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    EvalValue* point = args->items[0];
    // The kind is tested before ToChar so that a string is not taken as a code point through
    // conversion.
    if (point->kind != EVAL_INT && point->kind != EVAL_CHAR) return nullptr;
    EvalValue* c = ToChar(e, point);
    // The surrogate range is cut out after conversion: 0xD7FF and 0xE000 pass, 0xD800 to 0xDFFF
    // give null, as they are halves of a pair and no code points of their own.
    return c != nullptr && (c->number < 0xD800 || c->number > 0xDFFF) ? c : nullptr;
}

EvalValue* ScriptBlockCreate(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    EvalValue* text = ToStringValue(e, args->items[0]);
    if (text == nullptr) return nullptr;
    // A script block is the text under another kind. The kind is changed on the value StringOf
    // returns, not on the one ToStringValue gave.
    EvalValue* out = StringOf(e, text->chars, text->length);
    if (out != nullptr) out->kind = EVAL_SCRIPTBLOCK;
    return out;
}

// String(char[]), String(char[], start, length), String(char, count).
EvalValue* ConstructString(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    const uint32_t argc = args->length;
    EvalValue* first = args->items[0];
    // The count form is told apart by its first argument: ('a', 3) gives "aaa". The table's
    // minimum of one argument makes reading items[0] above valid.
    if (argc == 2 && first->kind == EVAL_CHAR) {
        EvalValue* text = ToStringValue(e, first);
        return text != nullptr ? Repeat(e, text, args->items[1]) : nullptr;
    }
    // What remains is an array alone or with start and length. An array with just one number fits
    // neither form and gives null.
    if (first->kind != EVAL_ARRAY || (argc != 1 && argc != 3)) return nullptr;
    int64_t from = 0, count = first->length;
    // The defaults above cover the whole array and are replaced only in the three-argument form.
    // Offset plus length may reach the end of the array but not pass it; a length of 0 gives an
    // empty string.
    if (argc == 3 && (!ToInt32(e, args->items[1], &from) || !ToInt32(e, args->items[2], &count) || from < 0 ||
                      count < 0 || from + count > first->length)) {
        return nullptr;
    }
    EvalValue* out = NewString(e, static_cast<uint64_t>(count));
    if (out == nullptr || !DeepStep(e->request, 1 + count / 16)) return nullptr;
    for (int64_t i = 0; i < count; i++) {
        EvalValue* c = first->items[from + i];
        // The array must hold characters throughout; another kind of item fails the call even when
        // the items before it were copied.
        if (c->kind != EVAL_CHAR) return nullptr;
        out->chars[i] = static_cast<uint16_t>(c->number);
    }
    return out;
}

constexpr uint32_t MARSHAL = TYPE_MARSHAL;
constexpr uint32_t REGEX_OPTIONS = TYPE_REGEX_OPTIONS;
// The data for the SecureStringTo members: the form of the memory, with a flag that sets them
// apart from the plain StringTo members, which pass the same form without it.
constexpr uint32_t SECURE_BSTR = MARSHAL_SECURE | EVAL_PTR_BSTR;
constexpr uint32_t SECURE_UNICODE = MARSHAL_SECURE | EVAL_PTR_UNICODE;
constexpr uint32_t SECURE_ANSI = MARSHAL_SECURE | EVAL_PTR_ANSI;

// Static members and constructors ("new"), by the types they belong to.
constexpr EvalMember kStatics[] = {
    {"ascii", EncodingProperty, TYPE_ENCODING, ENC_ASCII, P, P},
    {"bigendianunicode", EncodingProperty, TYPE_ENCODING, ENC_BIGENDIAN, P, P},
    {"compiled", EnumNumber, REGEX_OPTIONS, 8, P, P},
    {"concat", StringConcat, TYPE_STRING, 0, 0, ANY},
    {"convertfromutf32", CharFromUtf32, TYPE_CHAR, 0, 1, 1},
    {"create", ScriptBlockCreate, TYPE_SCRIPTBLOCK, 0, 1, 1},
    {"cultureinvariant", EnumNumber, REGEX_OPTIONS, 512, P, P},
    {"decompress", EnumNumber, TYPE_COMPRESSION_MODE, 0, P, P},
    {"default", EncodingProperty, TYPE_ENCODING, ENC_DEFAULT, P, P},
    {"ecmascript", EnumNumber, REGEX_OPTIONS, 256, P, P},
    {"escape", RegexEscape, TYPE_REGEX, 0, 1, 1},
    {"explicitcapture", EnumNumber, REGEX_OPTIONS, 4, P, P},
    {"frombase64chararray", FromBase64CharArray, TYPE_CONVERT, 0, 3, 3},
    {"frombase64string", FromBase64String, TYPE_CONVERT, 0, 1, 1},
    {"getencoding", GetEncoding, TYPE_ENCODING, 0, 1, 1},
    {"ignorecase", EnumNumber, REGEX_OPTIONS, 1, P, P},
    {"ignorepatternwhitespace", EnumNumber, REGEX_OPTIONS, 32, P, P},
    {"join", StringJoin, TYPE_STRING, 0, 2, ANY},
    {"match", RegexMatchStatic, TYPE_REGEX, 1, 2, 3},
    {"matches", RegexMatchStatic, TYPE_REGEX, 0, 2, 3},
    {"multiline", EnumNumber, REGEX_OPTIONS, 2, P, P},
    {"new", ConstructEncoding, TYPE_UTF8_ENCODING, ENC_UTF8, 0, ANY},
    {"new", ConstructEncoding, TYPE_ASCII_ENCODING, ENC_ASCII, 0, ANY},
    {"new", ConstructEncoding, TYPE_UNICODE_ENCODING, ENC_UNICODE, 0, ANY},
    {"new", ConstructEncoding, TYPE_UTF32_ENCODING, ENC_UTF32, 0, ANY},
    {"new", ConstructCredential, TYPE_PS_CREDENTIAL, EVAL_CRED_PS, 2, 2},
    {"new", ConstructCredential, TYPE_NETWORK_CREDENTIAL, EVAL_CRED_NETWORK, 2, 3},
    {"new", ConstructString, TYPE_STRING, 0, 1, ANY},
    {"new", ConstructMemoryStream, TYPE_MEMORY_STREAM, 0, 1, ANY},
    {"new", ConstructCompressionStream, TYPE_DEFLATE_STREAM, 1, 1, ANY},
    {"new", ConstructCompressionStream, TYPE_GZIP_STREAM, 2, 1, ANY},
    {"new", ConstructStreamReader, TYPE_STREAM_READER, 0, 1, ANY},
    {"none", EnumNumber, REGEX_OPTIONS, 0, P, P},
    {"ptrtostringansi", MarshalPtrToString, MARSHAL, EVAL_PTR_ANSI, 1, 2},
    {"ptrtostringauto", MarshalPtrToString, MARSHAL, EVAL_PTR_UNICODE, 1, 2},   // Auto: Unicode on Windows
    {"ptrtostringbstr", MarshalPtrToString, MARSHAL, EVAL_PTR_BSTR, 1, 2},
    {"ptrtostringuni", MarshalPtrToString, MARSHAL, EVAL_PTR_UNICODE, 1, 2},
    {"replace", RegexReplaceOrSplit, TYPE_REGEX, 0, 3, 4},
    {"righttoleft", EnumNumber, REGEX_OPTIONS, 64, P, P},
    {"securestringtobstr", MarshalToMemory, MARSHAL, SECURE_BSTR, 1, 1},
    {"securestringtocotaskmemansi", MarshalToMemory, MARSHAL, SECURE_ANSI, 1, 1},
    {"securestringtocotaskmemunicode", MarshalToMemory, MARSHAL, SECURE_UNICODE, 1, 1},
    {"securestringtoglobalallocansi", MarshalToMemory, MARSHAL, SECURE_ANSI, 1, 1},
    {"securestringtoglobalallocunicode", MarshalToMemory, MARSHAL, SECURE_UNICODE, 1, 1},
    {"singleline", EnumNumber, REGEX_OPTIONS, 16, P, P},
    {"split", RegexReplaceOrSplit, TYPE_REGEX, 1, 2, 3},
    {"stringtobstr", MarshalToMemory, MARSHAL, EVAL_PTR_BSTR, 1, 1},
    {"stringtocotaskmemansi", MarshalToMemory, MARSHAL, EVAL_PTR_ANSI, 1, 1},
    {"stringtocotaskmemauto", MarshalToMemory, MARSHAL, EVAL_PTR_UNICODE, 1, 1},
    {"stringtocotaskmemuni", MarshalToMemory, MARSHAL, EVAL_PTR_UNICODE, 1, 1},
    {"stringtohglobalansi", MarshalToMemory, MARSHAL, EVAL_PTR_ANSI, 1, 1},
    {"stringtohglobalauto", MarshalToMemory, MARSHAL, EVAL_PTR_UNICODE, 1, 1},
    {"stringtohglobaluni", MarshalToMemory, MARSHAL, EVAL_PTR_UNICODE, 1, 1},
    {"tobyte", ConvertToInteger, TYPE_CONVERT, 8, 1, 2},
    {"tochar", ConvertToChar, TYPE_CONVERT, 0, 1, 1},
    {"toint16", ConvertToInteger, TYPE_CONVERT, CONVERT_SIGNED | 16, 1, 2},
    {"toint32", ConvertToInteger, TYPE_CONVERT, CONVERT_SIGNED | 32, 1, 2},
    {"toint64", ConvertToInteger, TYPE_CONVERT, CONVERT_SIGNED | 64, 1, 2},
    {"unicode", EncodingProperty, TYPE_ENCODING, ENC_UNICODE, P, P},
    {"utf32", EncodingProperty, TYPE_ENCODING, ENC_UTF32, P, P},
    {"utf8", EncodingProperty, TYPE_ENCODING, ENC_UTF8, P, P},
};
// The same ordering rule holds here. The many "new" rows share one name and are told apart by
// their type, so a further constructor belongs in that group.
static_assert(NamesSorted(kStatics));
constexpr NameFilter kStaticFilter = MakeNameFilter(kStatics);

}  // namespace

// The table is private to this file, and this is how other code reaches it. The receiver is a set
// of type bits, and argc is either a number of arguments or EVAL_PROPERTY for a name read without
// parentheses.
const EvalMember* FindStaticMember(const char* name, uint32_t length, uint32_t receiver, uint32_t argc) {
    return FindMember(kStatics, kStaticFilter, name, length, receiver, argc);
}

// A constructor call (New-Object, or ::new): the type's constructor for the arguments.
EvalValue* Construct(Eval* e, const char* type, EvalValue* args) {
    // Constructors are rows named "new", so their argument limits are applied by the same lookup
    // as for other static members. There is no object yet, hence the null self.
    return Apply(FindStaticMember("new", 3, TypeReceiver(type), ArgCount(args)), e, nullptr, args);
}

EvalValue* StaticMember(Eval* e, EvalValue* type) {
    const char* name = nullptr;
    const uint32_t n = ReadMemberName(e, &name);
    if (n == 0) return nullptr;
    const uint32_t receiver = TypeReceiver(type->text);
    if ((receiver & TYPES_OF_PROPERTIES) != 0) {
        // For these types the property is tried first and returned without looking at what
        // follows, so in [Text.Encoding]::UTF8.GetString(..) the cursor stays right behind UTF8
        // for the next member to be read.
        if (const EvalMember* p = FindStaticMember(name, n, receiver, EVAL_PROPERTY)) return Apply(p, e, nullptr, nullptr);
        // The argument count is left out of this test on purpose: it is not known until the
        // arguments are read, and the point is to decide whether reading them is worthwhile.
        // GetEncoding passes, an unlisted name gives null here.
        auto listed = [&](const EvalMember& m) { return (m.receivers & receiver) != 0; };
        if (FindMemberWhere(kStatics, kStaticFilter, name, n, listed) == nullptr) return nullptr;
    }
    EvalValue* args = nullptr;
    // From here on parentheses are required, so a static method named without a call gives null.
    if (!ReadArguments(e, &args)) return nullptr;
    return Apply(FindStaticMember(name, n, receiver, ArgCount(args)), e, nullptr, args);
}

EvalValue* Member(Eval* e, EvalValue* target) {
    const char* name = nullptr;
    const uint32_t n = ReadMemberName(e, &name);
    if (n == 0) return nullptr;
    // Blanks are skipped only to look for a parenthesis. If there is none the cursor goes back to
    // just behind the name, so in "$x.Length -eq 3" the caller still finds the blank before the
    // operator.
    const uint32_t save = e->pos;
    SkipBlanks(e);
    const bool call = At(e, '(');
    if (!call) e->pos = save;
    EvalValue* args = nullptr;
    if (call && !ReadArguments(e, &args)) return nullptr;
    // Without parentheses the lookup asks for a property, with them for a method taking that many
    // arguments. Thus "Trim" without "()" does not find the method, and "Length()" does not find
    // the property.
    const uint32_t argc = call ? ArgCount(args) : EVAL_PROPERTY;
    // The target's kind picks among rows of one name: "value" gives a match's text, the texts of a
    // collection, or a variable's value.
    return Apply(FindMember(kMembers, kMemberFilter, name, n, KindBit(target->kind), argc), e, target, args);
}

EvalValue* Index(Eval* e, EvalValue* target, EvalValue* index) {
    uint32_t length = target->kind == EVAL_STRING || target->kind == EVAL_ARRAY || target->kind == EVAL_BYTES
                          ? target->length
                          : 0;
    // An empty string or array goes on: each index is then out of range and gives a null value of
    // the script, not a failure. Kinds that cannot be indexed stop here.
    if (length == 0 && target->kind != EVAL_STRING && target->kind != EVAL_ARRAY) return nullptr;
    // Two outcomes are kept apart: false means the evaluation fails, while true with a null item
    // means the index is outside the target, which a script may do.
    auto one = [&](EvalValue* i, EvalValue** out) -> bool {
        int64_t k = 0;
        if (!ToInt32(e, i, &k)) return false;   // an index is converted to an int
        // Negative indexes count from the end: with length 5, -1 becomes 4 and -5 becomes 0, while
        // -6 becomes -1 and is out of range.
        if (k < 0) k += length;
        if (k < 0 || k >= length) {
            *out = nullptr;
            return true;
        }
        // A string gives a character and bytes give an int, each as a new value; an array gives
        // the stored item itself, so the result shares it with the array.
        if (target->kind == EVAL_STRING) *out = NewInt(e, target->chars[k], EVAL_CHAR);
        else if (target->kind == EVAL_BYTES) *out = NewInt(e, target->bytes[k]);
        else *out = target->items[k];
        return *out != nullptr;
    };
    if (index->kind != EVAL_ARRAY) {
        EvalValue* out = nullptr;
        if (!one(index, &out)) return nullptr;
        // Out of range becomes a value of kind EVAL_NULL, because a null pointer would tell the
        // caller that the evaluation failed.
        return out != nullptr ? out : NewValue(e, EVAL_NULL);
    }
    // A list of indexes picks items in the order given, with repeats kept: 'abcde'[4,0,4] gives e,
    // a, e. The result can be no longer than the list of indexes, so that many slots are enough.
    EvalValue* out = NewArray(e, index->length);
    if (out == nullptr || !DeepStep(e->request, index->length)) return nullptr;
    uint32_t count = 0;
    for (uint32_t i = 0; i < index->length; i++) {
        EvalValue* item = nullptr;
        if (!one(index->items[i], &item)) return nullptr;
        if (item != nullptr && item != reinterpret_cast<EvalValue*>(1)) out->items[count++] = item;
    }
    // Indexes out of range leave no gap, so the length is cut to what was found: 'abcde'[4,9,0]
    // gives the two items e and a.
    out->length = count;
    return out;
}

}  // namespace evaluator
