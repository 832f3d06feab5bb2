// Arbitrary bytes as a UTF-16 script through the three normalizer services.
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BindOnce();
    fuzz::AccountCheck account;
    void* context = reinterpret_cast<void*>(0x1);
    res r = NormalizerParse(data, static_cast<uint32_t>(size), &context);
    // A refused parse leaves context alone and gives nothing to free; the account check still runs
    // on this return.
    if (r != RES_OK) {
        FUZZ_CHECK(context == reinterpret_cast<void*>(0x1));
        return 0;
    }
    uint32_t stats[9];
    std::memset(stats, 0xAB, sizeof stats);
    char* text = reinterpret_cast<char*>(0x1);
    uint32_t length = 77;
    r = NormalizerGenerate(context, stats, &text, &length);
    if (r == RES_OK) {
        FUZZ_CHECK(text != nullptr);
        FUZZ_CHECK(std::strlen(text) == length);
        MemFree(text);
    } else {
        // A failed generation must leave its outputs at the values set above.
        FUZZ_CHECK(text == reinterpret_cast<char*>(0x1) && length == 77 && stats[0] == 0xABABABABu);
    }
    // The context outlives a failed generation and has to be freed in both cases, before the
    // account check is destroyed.
    FUZZ_CHECK(NormalizerFree(context) == RES_OK);
    return 0;
}
