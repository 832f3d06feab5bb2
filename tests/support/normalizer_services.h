// A UTF-16 script through the normalizer's three services (parse, generate, free) as the module's
// code linked into the test provides them: every code, the text and the statistics.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "module/module.h"

namespace testnormalize {

using Stats = std::array<uint32_t, 9>;

struct Normalized {
    res code = RES_FAIL;   // the parse's code, or the generation's after a parse that succeeded
    res freed = RES_OK;    // the free's code after a parse that succeeded
    std::string text;      // when the generation succeeded
    Stats stats{};         // what the generation wrote
};

inline Normalized Normalize(const std::vector<uint8_t>& input) {
    Normalized n;
    void* context = nullptr;
    n.code = NormalizerParse(input.data(), static_cast<uint32_t>(input.size()), &context);
    if (n.code != RES_OK) return n;
    char* text = nullptr;
    uint32_t length = 0;
    n.code = NormalizerGenerate(context, n.stats.data(), &text, &length);
    if (n.code == RES_OK) {
        n.text.assign(text, length);
        MemFree(text);
    }
    n.freed = NormalizerFree(context);
    return n;
}

}  // namespace testnormalize
