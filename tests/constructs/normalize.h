// Helpers for the construct tests: run 8-bit scripts through the reader and the generation
// driver, or UTF-16 scripts through the three normalizer services.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "normalizer/construct.h"
#include "normalizer/context.h"
#include "normalizer/reader.h"
#include "tests/support/bound_module.h"
#include "tests/support/normalizer_services.h"
#include "tests/support/utf16.h"

class NormalizeTest : public BoundModuleTest {
protected:
    void TearDown() override {
        if (list_ != nullptr) ReleaseList(list_);
        list_ = nullptr;
        BoundModuleTest::TearDown();
    }

    static void ReleaseList(void* list) {
        DestroyNodeList(list);
        ListDestroy(list, 0);
    }

    // Parses an 8-bit script into list_ (kept until tear-down).
    res Parse(const std::string& script) {
        if (list_ != nullptr) ReleaseList(list_);
        list_ = nullptr;
        return ParseScript(script.c_str(), static_cast<uint32_t>(script.size() + 1), &list_);
    }

    // Generates the text of list_.
    res Generate(std::string* out) {
        char* text = nullptr;
        uint32_t length = 0;
        res r = GenerateNodeList(list_, &text, &length);
        if (r != RES_OK) return r;
        EXPECT_EQ(length, StrLen(text));
        out->assign(text, length);
        MemFree(text);
        return RES_OK;
    }

    // Parse and generate; the failing step's code, or RES_OK with *out set.
    res Normalize(const std::string& script, std::string* out) {
        res r = Parse(script);
        if (r != RES_OK) return r;
        return Generate(out);
    }

    // The node at index i of a node list.
    static ScriptNode* NodeAt(void* list, uint32_t i) {
        void* element = nullptr;
        EXPECT_EQ(ListGet(list, i, &element), RES_OK);
        return static_cast<ScriptNode*>(element);
    }
    static uint32_t CountOf(void* list) {
        uint32_t count = 0;
        EXPECT_EQ(ListCount(list, &count), RES_OK);
        return count;
    }

    void* list_ = nullptr;
};

using testutf16::Utf16;

using StatValues = testnormalize::Stats;

// Runs the three services over a script; the first failing code, or RES_OK with text and stats.
inline res RunServices(const std::vector<uint8_t>& input, std::string* text, StatValues* stats) {
    const testnormalize::Normalized n = testnormalize::Normalize(input);
    if (n.code != RES_OK) return n.code;
    *text = n.text;
    *stats = n.stats;
    return n.freed;
}
