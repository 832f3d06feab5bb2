// SecureString and the ways back to its text: ConvertTo-SecureString, Marshal's copies into
// unmanaged memory and back, and credentials.
#include "normalizer/evaluator_internal.h"

#include "normalizer/deep_secure.h"

namespace evaluator {

namespace {

EvalValue* NewSecure(Eval* e, const uint16_t* chars, uint32_t length) {
    EvalValue* v = StringOf(e, chars, length);
    if (v != nullptr) v->kind = EVAL_SECURE;
    return v;
}

// Unmanaged memory holding text: UTF-16LE (a BSTR or not) or 8-bit, NUL-terminated.
EvalValue* NewPointer(Eval* e, const EvalValue* text, uint32_t form) {
    const uint64_t unit = form == EVAL_PTR_ANSI ? 1 : 2;
    if (!DeepWithinValue(e->request, text->length + 1ull, unit) || !DeepStep(e->request, 1 + text->length / 16)) {
        return nullptr;
    }
    EvalValue* v = NewValue(e, EVAL_POINTER);
    if (v == nullptr || (v->bytes = static_cast<uint8_t*>(DeepAlloc(e->request, (text->length + 1ull) * unit))) == nullptr) {
        return nullptr;
    }
    for (uint32_t i = 0; i <= text->length; i++) {
        const uint16_t c = i < text->length ? text->chars[i] : 0;
        if (form == EVAL_PTR_ANSI) {
            v->bytes[i] = c < 0x100 ? static_cast<uint8_t>(c) : '?';
        } else {
            v->bytes[2 * i] = static_cast<uint8_t>(c);
            v->bytes[2 * i + 1] = static_cast<uint8_t>(c >> 8);
        }
    }
    v->length = static_cast<uint32_t>(text->length * unit);
    v->aux = form;
    return v;
}

// Marshal.PtrToString*(pointer[, length]) over memory this evaluation made: UTF-16 units (Uni,
// Auto) or bytes (Ansi) up to a NUL or the length given; BSTR the BSTR's whole length.
EvalValue* PointerToString(Eval* e, const EvalValue* p, bool ansi, bool bstr, const EvalValue* count) {
    if (bstr && (p->aux != EVAL_PTR_BSTR || count != nullptr)) return nullptr;
    const uint32_t units = ansi ? p->length : p->length / 2;   // within the memory, before its NUL
    int64_t wanted = -1;
    if (count != nullptr && (!ToInt32(e, count, &wanted) || wanted < 0 || wanted > units)) return nullptr;
    const uint8_t* b = p->bytes;
    uint32_t n = 0;
    if (bstr || wanted >= 0) {
        n = bstr ? units : static_cast<uint32_t>(wanted);
    } else {
        while (n < units && (ansi ? b[n] != 0 : (b[2 * n] | b[2 * n + 1]) != 0)) n++;
    }
    EvalValue* out = NewString(e, n);
    if (out == nullptr || !DeepStep(e->request, 1 + n / 16)) return nullptr;
    for (uint32_t i = 0; i < n; i++) {
        out->chars[i] = ansi ? b[i] : static_cast<uint16_t>(b[2 * i] | (b[2 * i + 1] << 8));
    }
    return out;
}

}  // namespace

// ConvertTo-SecureString [-String] text (-Key bytes | -AsPlainText -Force), the text given or
// piped in: the SecureString of the decrypted (or plain) text. Without a key the text is the
// user's DPAPI data, and -SecureKey is not modelled: both unknown.
EvalValue* ConvertToSecureString(Eval* e, EvalValue* input, EvalValue*, uint32_t) {
    EvalValue* text = input;
    EvalValue* key = nullptr;
    bool plain = false, force = false;
    for (;;) {
        SkipBlanks(e);
        if (e->pos >= e->end || At(e, ')') || At(e, '|') || At(e, ';') || At(e, '}')) break;
        if (At(e, '-') && e->pos + 1 < e->end && !IsDigit(e->s[e->pos + 1]) && e->s[e->pos + 1] != '(') {
            uint32_t k = 0;
            if ((k = OptionAt(e, "string", 2)) != 0) {
                e->pos += k;
                if (text != nullptr || (text = ReadCommandArgument(e)) == nullptr) return nullptr;
            } else if ((k = OptionAt(e, "key", 1)) != 0) {
                e->pos += k;
                if ((key = ReadCommandArgument(e)) == nullptr) return nullptr;
            } else if ((k = OptionAt(e, "asplaintext", 1)) != 0) {
                e->pos += k;
                plain = true;
            } else if ((k = OptionAt(e, "force", 1)) != 0) {
                e->pos += k;
                force = true;
            } else {
                return nullptr;
            }
            continue;
        }
        if (text != nullptr) return nullptr;   // the second positional argument is -SecureKey
        if ((text = ReadCommandArgument(e)) == nullptr) return nullptr;
    }
    if (text == nullptr || text->kind != EVAL_STRING || !Operation(e)) return nullptr;
    if (plain) return force && key == nullptr ? NewSecure(e, text->chars, text->length) : nullptr;
    EvalValue* bytes = key != nullptr ? ToBytes(e, key) : nullptr;
    if (bytes == nullptr) return nullptr;
    uint16_t* chars = nullptr;
    uint32_t length = 0;
    if (!SecureStringDecrypt(e->request, text->chars, text->length, bytes->bytes, bytes->length, &chars, &length)) {
        return nullptr;
    }
    return NewTextValue(e, EVAL_SECURE, chars, length);
}

// [Runtime.InteropServices.Marshal]::SecureStringTo* and StringTo*: a SecureString's (data has
// MARSHAL_SECURE) or a string's text into memory of the form data & 0xFF.
EvalValue* MarshalToMemory(Eval* e, EvalValue*, EvalValue* args, uint32_t data) {
    if (args->items[0]->kind != ((data & MARSHAL_SECURE) != 0 ? EVAL_SECURE : EVAL_STRING)) return nullptr;
    return NewPointer(e, args->items[0], data & 0xFF);
}

// [Runtime.InteropServices.Marshal]::PtrToString*(pointer[, length]) of the form given.
EvalValue* MarshalPtrToString(Eval* e, EvalValue*, EvalValue* args, uint32_t form) {
    if (args->items[0]->kind != EVAL_POINTER) return nullptr;
    return PointerToString(e, args->items[0], form == EVAL_PTR_ANSI, form == EVAL_PTR_BSTR,
                           args->length == 2 ? args->items[1] : nullptr);
}

// PSCredential(user, SecureString) and NetworkCredential(user, password[, domain]).
EvalValue* ConstructCredential(Eval* e, EvalValue*, EvalValue* args, uint32_t form) {
    EvalValue* user = ToStringValue(e, args->items[0]);
    EvalValue* password = args->items[1];
    if (user == nullptr) return nullptr;
    if (password->kind != EVAL_SECURE && (form == EVAL_CRED_PS || password->kind != EVAL_STRING)) return nullptr;
    EvalValue* domain = args->length == 3 ? ToStringValue(e, args->items[2]) : StringOf(e, nullptr, 0);
    EvalValue* v = NewValue(e, EVAL_CREDENTIAL);
    if (domain == nullptr || v == nullptr) return nullptr;
    v->items = static_cast<EvalValue**>(DeepAlloc(e->request, 3 * sizeof(EvalValue*)));
    if (v->items == nullptr) return nullptr;
    v->items[0] = user;
    v->items[1] = password;
    v->items[2] = domain;
    v->length = 3;
    v->number = form;
    return v;
}

// A credential's properties: UserName; Password (a PSCredential's SecureString, a
// NetworkCredential's text); a NetworkCredential's Domain and SecurePassword.
EvalValue* CredentialUserName(Eval*, EvalValue* c, EvalValue*, uint32_t) { return c->items[0]; }

EvalValue* CredentialPassword(Eval* e, EvalValue* c, EvalValue*, uint32_t) {
    EvalValue* password = c->items[1];
    if (c->number == EVAL_CRED_PS || password->kind != EVAL_SECURE) return password;
    return StringOf(e, password->chars, password->length);
}

EvalValue* CredentialDomain(Eval*, EvalValue* c, EvalValue*, uint32_t) {
    return c->number == EVAL_CRED_PS ? nullptr : c->items[2];
}

EvalValue* CredentialSecurePassword(Eval* e, EvalValue* c, EvalValue*, uint32_t) {
    EvalValue* password = c->items[1];
    if (c->number == EVAL_CRED_PS) return nullptr;
    return password->kind == EVAL_SECURE ? password : NewSecure(e, password->chars, password->length);
}

// PSCredential.GetNetworkCredential().
EvalValue* GetNetworkCredential(Eval* e, EvalValue* c, EvalValue*, uint32_t) {
    if (c->number != EVAL_CRED_PS) return nullptr;
    EvalValue* v = NewValue(e, EVAL_CREDENTIAL);
    if (v != nullptr) {
        *v = *c;
        v->number = EVAL_CRED_NETWORK;
    }
    return v;
}

}  // namespace evaluator
