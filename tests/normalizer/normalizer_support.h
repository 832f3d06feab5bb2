// Helpers shared by the normalizer tests: reading token lists and statements back as strings.
#pragma once

#include <string>
#include <vector>

#include "normalizer/output.h"
#include "normalizer/plain.h"
#include "normalizer/reader.h"
#include "normalizer/statement.h"
#include "normalizer/tokenizer.h"
#include "tests/support/bound_module.h"

namespace normtest {

// The texts of a host list of ScriptToken pointers, in order.
inline std::vector<std::string> TokenTexts(void* list) {
    std::vector<std::string> texts;
    uint32_t count = 0;
    EXPECT_EQ(ListCount(list, &count), RES_OK);
    for (uint32_t i = 0; i < count; i++) {
        void* element = nullptr;
        EXPECT_EQ(ListGet(list, i, &element), RES_OK);
        texts.emplace_back(static_cast<ScriptToken*>(element)->text);
    }
    return texts;
}

inline uint32_t ListSize(void* list) {
    uint32_t count = 0;
    EXPECT_EQ(ListCount(list, &count), RES_OK);
    return count;
}

inline ScriptNode* NodeAt(void* list, uint32_t index) {
    void* element = nullptr;
    EXPECT_EQ(ListGet(list, index, &element), RES_OK);
    return static_cast<ScriptNode*>(element);
}

// A statement cut by a reader, as the sink saw it.
struct CutStatement {
    std::string text;
    uint32_t depth;
    bool operator==(const CutStatement&) const = default;
};

inline void PrintTo(const CutStatement& s, std::ostream* os) { *os << "\"" << s.text << "\"@" << s.depth; }

inline res CollectSink(void* context, const char* text, uint32_t length, uint32_t depth) {
    static_cast<std::vector<CutStatement>*>(context)->push_back({std::string(text, length), depth});
    return RES_OK;
}

// Cuts a whole script (the NUL counted, as the parse service passes it).
inline res CutScript(const std::string& script, std::vector<CutStatement>* out) {
    return ReadScriptStatements(script.c_str(), static_cast<uint32_t>(script.size() + 1), &CollectSink, out);
}

// Releases a top-level node list.
inline void FreeNodeList(void* list) {
    if (list == nullptr) return;
    EXPECT_EQ(DestroyNodeList(list), RES_OK);
    ListDestroy(list, 0);
}

}  // namespace normtest
