// The strict normalizer's text of an 8-bit script: parsed (up to its first NUL), generated and
// freed again through the module's code linked into the test.
#pragma once

#include <cstdint>
#include <string>

#include "module/module.h"
#include "normalizer/output.h"
#include "normalizer/reader.h"
#include "normalizer/statement.h"

namespace teststrict {

// The first failing code of the parse and the generation; on success the text in *text.
inline res StrictText(const char* script, uint32_t size, std::string* text) {
    void* list = nullptr;
    res r = ParseScript(script, size, &list);
    if (r != RES_OK) return r;
    char* out = nullptr;
    uint32_t length = 0;
    r = GenerateNodeList(list, &out, &length);
    if (r == RES_OK) {
        text->assign(out, length);
        MemFree(out);
    }
    DestroyNodeList(list);
    ListDestroy(list, 0);
    return r;
}

}  // namespace teststrict
