// The static evaluator: computes the value of a PowerShell expression from its text, or gives
// up ("unknown") at the first operand it cannot decide. Nothing is executed: commands are only
// recognised by name and modelled, never run.
#pragma once

#include "normalizer/deep_limits.h"

enum EvalKind : uint32_t {
    EVAL_NULL = 0,
    EVAL_STRING,       // chars / length
    EVAL_INT,          // number; aux: its EvalIntType
    EVAL_CHAR,         // number holds the code unit
    EVAL_BYTES,        // bytes / length
    EVAL_ARRAY,        // items / length
    EVAL_ENCODING,     // number: the encoding
    EVAL_STREAM,       // bytes / length; number: 0 memory, 1 deflate, 2 gzip
    EVAL_READER,       // bytes / length; number as for a stream; encoding in aux
    EVAL_SCRIPTBLOCK,  // chars / length: the block's text
    EVAL_TYPE,         // text: the lower-cased type name without "system."
    EVAL_VARINFO,      // chars / length: the variable's name
    EVAL_BOOL,         // number: 0 or 1
    EVAL_ENUM,         // chars / length: the member's name; number: its value
    EVAL_MATCH,        // chars / length: the text a regular expression matched
    EVAL_SECURE,       // chars / length: the text a SecureString holds
    EVAL_POINTER,      // bytes / length: unmanaged memory holding text; aux: EvalPointerForm
    EVAL_CREDENTIAL,   // items[0] the user name, items[1] the password; number: EvalCredentialForm
};

// The memory behind an EVAL_POINTER: UTF-16LE text (a BSTR knows its length) or 8-bit text, each
// followed by a NUL.
enum EvalPointerForm : uint32_t { EVAL_PTR_BSTR = 0, EVAL_PTR_UNICODE, EVAL_PTR_ANSI };
// PSCredential (its password a SecureString) or NetworkCredential (a string or a SecureString).
enum EvalCredentialForm : uint32_t { EVAL_CRED_PS = 0, EVAL_CRED_NETWORK };

// The .NET type an integer has, which decides what an operation on it gives: an operation on
// two ints that does not fit an int gives a double, one on longs that does not fit a long too.
enum EvalIntType : uint32_t {
    EVAL_INT32 = 0,    // int (and the smaller types, which operations promote to int)
    EVAL_INT64,        // long
    EVAL_DOUBLE,       // a double of integral value, 0 < |number| < 10^15: written as an integer
    EVAL_UNSIGNED,     // uint16, uint32, uint64: written as it is, not used in arithmetic
};

struct EvalValue {
    uint32_t kind;
    uint32_t length;
    int64_t number;
    uint32_t aux;
    uint32_t reserved;
    union {
        uint16_t* chars;
        uint8_t* bytes;
        EvalValue** items;
        char* text;
    };
};
static_assert(sizeof(EvalValue) == 32);

// Evaluates text[0..length). With wholeText, the value counts only when the whole text is one
// pipeline; otherwise *consumed receives how many bytes the longest evaluated pipeline covers,
// a pipeline element that cannot be evaluated ending it before its "|". *operations counts the
// operations applied (0 for a lone literal or variable). allowBinding lets sv / Set-Variable
// bind variables.
bool EvaluateText(DeepRequest* request, const char* text, uint32_t length, bool wholeText, bool allowBinding,
                  EvalValue** outValue, uint32_t* consumed, uint32_t* operations);

// The value as a string, as PowerShell converts it; false for values without one.
bool EvalToString(DeepRequest* request, const EvalValue* value, uint16_t** chars, uint32_t* length);

// The value as a condition, as PowerShell decides it ($null, 0, "" and an empty array are
// false); false when that is not known.
bool EvalIsTrue(const EvalValue* value, bool* truth);
// a op b for + - * / % and the bitwise operators ('x' -bxor, '&' -band, '|' -bor); null when
// unknown.
EvalValue* EvalArithmetic(DeepRequest* request, char op, EvalValue* a, EvalValue* b);
// The value converted to a type written as a cast names it (lower-case, without "system.");
// null when unknown.
EvalValue* EvalConvert(DeepRequest* request, const char* type, EvalValue* value);

// True for a command the evaluator models (lower-case name): a function whose body uses any
// other command is not evaluated.
bool EvalModelsCommand(const char* name, uint32_t length);

// Binds name (lower-cased, without "$"), or unbinds it when value is null.
bool BindVariable(DeepRequest* request, const char* name, uint32_t nameLength, EvalValue* value);
// The bound value of a variable, or null.
EvalValue* FindBinding(DeepRequest* request, const char* name, uint32_t nameLength);
