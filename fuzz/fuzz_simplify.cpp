// Arbitrary text as one token through the expression simplifier.
#include "fuzz/fuzz_support.h"
#include "normalizer/simplifier.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BindOnce();
    fuzz::AccountCheck account;
    // A token's text never holds a NUL and is at most a working buffer long.
    size_t n = 0;
    while (n < size && n < TEXT_BUFFER_SIZE - 1 && data[n] != 0) ++n;
    if (n == 0) return 0;
    void* pool = nullptr;
    FUZZ_CHECK(PoolCreate(4096, 0, &pool) == RES_OK);
    ScriptToken* token = nullptr;
    FUZZ_CHECK(CreateToken(pool, reinterpret_cast<const char*>(data), static_cast<uint32_t>(n), &token) == RES_OK);
    const res r = SimplifyToken(token);
    if (r == RES_OK) {
        FUZZ_CHECK(token->result != nullptr);
        FUZZ_CHECK(token->form <= FORM_CONCAT);
        FUZZ_CHECK(std::strlen(token->result) < TEXT_BUFFER_SIZE);
        if (token->form == FORM_PLAIN) FUZZ_CHECK(token->result == token->text);
        if (token->form != FORM_PLAIN) FUZZ_CHECK(token->pieces != nullptr);
    }
    if (token->pieces != nullptr) ListDestroy(token->pieces, 0);
    PoolDestroy(pool);
    return 0;
}
