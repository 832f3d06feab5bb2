// Shared helpers of the deep normalizer tests: the deep and the strict text of a script.
#pragma once

#include <string>

#include "normalizer/context.h"
#include "normalizer/deep.h"
#include "normalizer/output.h"
#include "normalizer/reader.h"
#include "tests/support/bound_module.h"

namespace deeptest {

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
    // The strict normalizer's text of the same script.
    res Strict(const std::string& script, std::string* out) {
        void* list = nullptr;
        res r = ParseScript(script.c_str(), static_cast<uint32_t>(script.size() + 1), &list);
        if (r != RES_OK) return r;
        char* text = nullptr;
        uint32_t length = 0;
        r = GenerateNodeList(list, &text, &length);
        if (r == RES_OK) {
            out->assign(text, length);
            MemFree(text);
        }
        DestroyNodeList(list);
        ListDestroy(list, 0);
        return r;
    }
};

}  // namespace deeptest
