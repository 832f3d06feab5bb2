// Casts and the types the evaluator knows by name: how a value is converted to each, and the
// receiver its static members and constructors are listed under.
#include "normalizer/evaluator_internal.h"

namespace evaluator {

namespace {

// A type known by name: how a value is cast to it, and the receiver bit its static members and
// constructors are listed under.
using CastFunction = EvalValue* (*)(Eval* e, EvalValue* v, uint32_t data);
struct EvalType {
    const char* name;     // lower-case, without "system."
    CastFunction cast;    // null: no cast
    uint32_t receiver;    // an EvalTypeBit, 0: none
    uint32_t data;        // for the cast
};
static_assert(sizeof(EvalType) == 24);

const EvalType* FindType(const char* name);

// Casts v to type: a step, then the type's cast; null for a type without one.
EvalValue* CastTo(Eval* e, const EvalType* type, EvalValue* v) {
    if (!DeepStep(e->request, 1)) return nullptr;
    return type != nullptr && type->cast != nullptr ? type->cast(e, v, type->data) : nullptr;
}

EvalValue* CastToChar(Eval* e, EvalValue* v, uint32_t) { return ToChar(e, v); }
EvalValue* CastToString(Eval* e, EvalValue* v, uint32_t) { return ToStringValue(e, v); }

// What a condition makes of the value: a number not zero, a string not empty.
EvalValue* CastToBool(Eval* e, EvalValue* v, uint32_t) {
    int64_t truth = 0;
    if (v->kind == EVAL_BOOL || v->kind == EVAL_INT || v->kind == EVAL_CHAR) truth = v->number != 0;
    else if (v->kind == EVAL_STRING) truth = v->length > 0;
    else if (v->kind != EVAL_NULL) return nullptr;
    EvalValue* out = NewValue(e, EVAL_BOOL);
    if (out != nullptr) out->number = truth;
    return out;
}

// The integer types a cast converts to: the range a value must lie in (a conversion of a value
// outside it fails) and the type the result has in operations.
struct IntegerType {
    int64_t min;
    int64_t max;
    uint32_t type;
};
enum IntegerTypeIndex : uint32_t { INTEGER_INT, INTEGER_LONG, INTEGER_SHORT, INTEGER_BYTE, INTEGER_UINT16, INTEGER_UINT32, INTEGER_UINT64 };
const IntegerType kIntegerTypes[] = {
    {INT32_MIN, INT32_MAX, EVAL_INT32}, {INT64_MIN, INT64_MAX, EVAL_INT64}, {INT16_MIN, INT16_MAX, EVAL_INT32},
    {0, UINT8_MAX, EVAL_INT32},         {0, UINT16_MAX, EVAL_UNSIGNED},    {0, UINT32_MAX, EVAL_UNSIGNED},
    {0, INT64_MAX, EVAL_UNSIGNED},
};

EvalValue* CastToInteger(Eval* e, EvalValue* v, uint32_t which) {
    const IntegerType& integer = kIntegerTypes[which];
    int64_t n = 0;
    if (!ToInteger(e, v, &n) || n < integer.min || n > integer.max) return nullptr;
    return NewNumber(e, n, integer.type);
}

EvalValue* CastToBytes(Eval* e, EvalValue* v, uint32_t) { return ToBytes(e, v); }

// The element types of the array casts.
const char* const kElementTypes[] = {"char", "int", "long", "string"};
enum ElementType : uint32_t { ELEMENT_CHAR, ELEMENT_INT, ELEMENT_LONG, ELEMENT_STRING };

// Converts every element (a string's characters for [char[]]).
EvalValue* CastToArrayOf(Eval* e, EvalValue* v, uint32_t elementType) {
    const EvalType* element = FindType(kElementTypes[elementType]);
    if (v->kind == EVAL_STRING && elementType == ELEMENT_CHAR) {
        EvalValue* out = NewArray(e, v->length);
        if (out == nullptr) return nullptr;
        for (uint32_t i = 0; i < v->length; i++) {
            out->items[i] = NewInt(e, v->chars[i], EVAL_CHAR);
            if (out->items[i] == nullptr || !DeepStep(e->request, 1)) return nullptr;
        }
        return out;
    }
    if (v->kind == EVAL_BYTES) {
        EvalValue* out = NewArray(e, v->length);
        if (out == nullptr) return nullptr;
        for (uint32_t i = 0; i < v->length; i++) {
            EvalValue* n = NewInt(e, v->bytes[i]);
            if (n == nullptr || (out->items[i] = CastTo(e, element, n)) == nullptr) return nullptr;
        }
        return out;
    }
    const uint32_t count = ItemCount(v);
    EvalValue* out = NewArray(e, count);
    if (out == nullptr) return nullptr;
    for (uint32_t i = 0; i < count; i++) {
        if ((out->items[i] = CastTo(e, element, ItemAt(v, i))) == nullptr) return nullptr;
    }
    return out;
}

EvalValue* CastToArray(Eval* e, EvalValue* v, uint32_t) {
    if (v->kind == EVAL_ARRAY) return v;
    EvalValue* out = NewArray(e, 1);
    if (out != nullptr) out->items[0] = v;
    return out;
}

EvalValue* CastToScriptBlock(Eval* e, EvalValue* v, uint32_t) {
    if (v->kind != EVAL_STRING) return nullptr;
    EvalValue* out = StringOf(e, v->chars, v->length);
    if (out != nullptr) out->kind = EVAL_SCRIPTBLOCK;
    return out;
}

constexpr EvalType kTypes[] = {
    {"array", CastToArray, 0, 0},
    {"bool", CastToBool, 0, 0},
    {"boolean", CastToBool, 0, 0},
    {"byte", CastToInteger, 0, INTEGER_BYTE},
    {"byte[]", CastToBytes, 0, 0},
    {"char", CastToChar, TYPE_CHAR, 0},
    {"char[]", CastToArrayOf, 0, ELEMENT_CHAR},
    {"convert", nullptr, TYPE_CONVERT, 0},
    {"int", CastToInteger, 0, INTEGER_INT},
    {"int16", CastToInteger, 0, INTEGER_SHORT},
    {"int32", CastToInteger, 0, INTEGER_INT},
    {"int32[]", CastToArrayOf, 0, ELEMENT_INT},
    {"int64", CastToInteger, 0, INTEGER_LONG},
    {"int[]", CastToArrayOf, 0, ELEMENT_INT},
    {"io.compression.compressionmode", nullptr, TYPE_COMPRESSION_MODE, 0},
    {"io.compression.deflatestream", nullptr, TYPE_DEFLATE_STREAM, 0},
    {"io.compression.gzipstream", nullptr, TYPE_GZIP_STREAM, 0},
    {"io.memorystream", nullptr, TYPE_MEMORY_STREAM, 0},
    {"io.streamreader", nullptr, TYPE_STREAM_READER, 0},
    {"long", CastToInteger, 0, INTEGER_LONG},
    {"long[]", CastToArrayOf, 0, ELEMENT_LONG},
    {"management.automation.pscredential", nullptr, TYPE_PS_CREDENTIAL, 0},
    {"net.networkcredential", nullptr, TYPE_NETWORK_CREDENTIAL, 0},
    {"object[]", CastToArray, 0, 0},
    {"pscredential", nullptr, TYPE_PS_CREDENTIAL, 0},
    {"regex", nullptr, TYPE_REGEX, 0},
    {"runtime.interopservices.marshal", nullptr, TYPE_MARSHAL, 0},
    {"scriptblock", CastToScriptBlock, TYPE_SCRIPTBLOCK, 0},
    {"short", CastToInteger, 0, INTEGER_SHORT},
    {"string", CastToString, TYPE_STRING, 0},
    {"string[]", CastToArrayOf, 0, ELEMENT_STRING},
    {"text.asciiencoding", nullptr, TYPE_ASCII_ENCODING, 0},
    {"text.encoding", nullptr, TYPE_ENCODING, 0},
    {"text.regularexpressions.regex", nullptr, TYPE_REGEX, 0},
    {"text.regularexpressions.regexoptions", nullptr, TYPE_REGEX_OPTIONS, 0},
    {"text.unicodeencoding", nullptr, TYPE_UNICODE_ENCODING, 0},
    {"text.utf32encoding", nullptr, TYPE_UTF32_ENCODING, 0},
    {"text.utf8encoding", nullptr, TYPE_UTF8_ENCODING, 0},
    {"uint16", CastToInteger, 0, INTEGER_UINT16},
    {"uint32", CastToInteger, 0, INTEGER_UINT32},
    {"uint64", CastToInteger, 0, INTEGER_UINT64},
};
static_assert(NamesSorted(kTypes));
constexpr NameFilter kTypeFilter = MakeNameFilter(kTypes);

// The type of that name (lower-case, without "system."), or null.
const EvalType* FindType(const char* name) { return FindName(kTypes, kTypeFilter, name, NameLength(name)); }

}  // namespace

EvalValue* Cast(Eval* e, const EvalValue* type, EvalValue* v) { return CastTo(e, FindType(type->text), v); }

// The value cast to a type named as a cast writes it (lower-case, without "system.").
EvalValue* CastNamed(Eval* e, const char* type, EvalValue* v) { return CastTo(e, FindType(type), v); }

// The receiver bit of a type's static members, 0 for none.
uint32_t TypeReceiver(const char* name) {
    const EvalType* t = FindType(name);
    return t != nullptr ? t->receiver : 0;
}

// The type operand of -as: a type literal, or a string naming one ('int', 'System.Char[]').
EvalValue* AsType(Eval* e, EvalValue* operand) {
    if (operand->kind == EVAL_TYPE) return operand;
    if (operand->kind != EVAL_STRING || operand->length == 0 || operand->length > 95) return nullptr;
    EvalValue* type = NewValue(e, EVAL_TYPE);
    char* name = type != nullptr ? static_cast<char*>(DeepAlloc(e->request, operand->length + 1)) : nullptr;
    if (name == nullptr) return nullptr;
    uint32_t n = 0;
    for (uint32_t i = 0; i < operand->length; i++) {
        const uint16_t c = operand->chars[i];
        if (c > 0x7F) return nullptr;
        if (!IsBlank(static_cast<char>(c))) name[n++] = LowerAscii(static_cast<char>(c));
    }
    name[n] = '\0';
    DropSystemPrefix(name, n);
    type->text = name;
    return type;
}

}  // namespace evaluator

using namespace evaluator;

EvalValue* EvalConvert(DeepRequest* request, const char* type, EvalValue* value) {
    Eval e{};
    e.request = request;
    EvalValue t{};
    t.kind = EVAL_TYPE;
    t.text = const_cast<char*>(type);
    return Cast(&e, &t, value);
}
