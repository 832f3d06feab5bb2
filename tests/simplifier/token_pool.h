// A fixture that makes ScriptTokens in a pool of its own and releases their piece lists and the
// pool before the bound-module checks run.
#pragma once

#include <string>
#include <vector>

#include "normalizer/simplifier.h"
#include "tests/support/bound_module.h"

class TokenPoolTest : public BoundModuleTest {
protected:
    void SetUp() override {
        BoundModuleTest::SetUp();
        ASSERT_EQ(PoolCreate(4096, 0, &pool_), RES_OK);
    }
    void TearDown() override {
        ReleaseAll();
        BoundModuleTest::TearDown();
    }

    // A zero-filled token holding a copy of text, as the tokenizer leaves it.
    ScriptToken* MakeToken(const std::string& text) { return MakeTokenIn(pool_, text, &tokens_); }

    static ScriptToken* MakeTokenIn(void* pool, const std::string& text, std::vector<ScriptToken*>* track) {
        auto* token = static_cast<ScriptToken*>(PoolAlloc(pool, sizeof(ScriptToken)));
        EXPECT_NE(token, nullptr);
        if (token == nullptr) return nullptr;
        MemSet(token, 0, sizeof(ScriptToken));
        auto length = static_cast<uint32_t>(text.size());
        token->text = static_cast<char*>(PoolAlloc(pool, length + 1));
        EXPECT_NE(token->text, nullptr);
        MemCopy(token->text, text.data(), length);
        token->text[length] = 0;
        token->size = length + 1;
        token->pool = pool;
        if (track != nullptr) track->push_back(token);
        return token;
    }

    static std::vector<std::string> ListStrings(void* list) {
        std::vector<std::string> out;
        uint32_t count = 0;
        EXPECT_EQ(ListCount(list, &count), RES_OK);
        for (uint32_t i = 0; i < count; ++i) {
            void* item = nullptr;
            EXPECT_EQ(ListGet(list, i, &item), RES_OK);
            out.emplace_back(static_cast<const char*>(item));
        }
        return out;
    }

    static void ReleasePieces(const std::vector<ScriptToken*>& tokens) {
        for (ScriptToken* token : tokens) {
            if (token != nullptr && token->pieces != nullptr) {
                ListDestroy(token->pieces, 0);
                token->pieces = nullptr;
            }
        }
    }

    void ReleaseAll() {
        ReleasePieces(tokens_);
        tokens_.clear();
        if (pool_ != nullptr) PoolDestroy(pool_);
        pool_ = nullptr;
    }

    void* pool_ = nullptr;
    std::vector<ScriptToken*> tokens_;
};

// Compact rendering of a piece list for failure messages: pieces joined by " | ".
inline std::string JoinPieces(const std::vector<std::string>& pieces) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i != 0) out += " | ";
        out += pieces[i];
    }
    return out;
}
