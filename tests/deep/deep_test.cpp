// Deep normalization: the contract against the canonical normalizer over every script of the
// project, tables of tolerant and evaluated forms, hostile input and a fault sweep.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#if AMSIMOD_HAVE_ZLIB
#include <zlib.h>
#endif

#include "normalizer/context.h"
#include "normalizer/deep_codec.h"
#include "normalizer/deep.h"
#include "normalizer/output.h"
#include "host/account.h"
#include "normalizer/reader.h"
#include "tests/deep/deep_fixture.h"

namespace {

using DeepTest = deeptest::DeepFixture;
using deeptest::Base64;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::filesystem::path> Scripts() {
    std::vector<std::filesystem::path> paths;
    std::vector<std::filesystem::path> roots;
    for (const char* folder : {"tests", "bench/corpus", "examples"}) roots.push_back(std::filesystem::path(AMSIMOD_SOURCE_DIR) / folder);
    // More scripts to hold to it, e.g. a folder of real public ones: AMSIMOD_MORE_SCRIPTS=DIR.
    if (const char* more = std::getenv("AMSIMOD_MORE_SCRIPTS"); more != nullptr && *more != '\0') roots.push_back(more);
    for (const std::filesystem::path& root : roots) {
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".ps1" || ext == ".psm1" || ext == ".psd1")) paths.push_back(entry.path());
        }
    }
    return paths;
}

// For every script the canonical normalizer accepts, the deep text is the canonical text
// except on lines where an expression was evaluated.
TEST_F(DeepTest, DeepTextEqualsCanonicalTextExceptEvaluations) {
    size_t accepted = 0;
    for (const auto& path : Scripts()) {
        std::ifstream file(path, std::ios::binary);
        std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::string strict, deep;
        if (Strict(script, &strict) != RES_OK) continue;
        accepted++;
        DeepStats stats{};
        ASSERT_EQ(Deep(script, &deep, &stats), RES_OK) << path;
        EXPECT_EQ(stats.rereads, 0u) << path;
        EXPECT_EQ(stats.rawLines, 0u) << path;
        std::vector<std::string> a = Lines(strict), b = Lines(deep);
        if (stats.evaluated == 0 && stats.payloads == 0) {
            EXPECT_EQ(deep, strict) << path << ": differs although nothing was evaluated";
            continue;
        }
        if (stats.payloads > 0) continue;   // a payload block adds lines
        ASSERT_EQ(a.size(), b.size()) << path;
        // Each evaluation rewrites text on one line: no more lines differ than were evaluated.
        size_t differing = 0;
        for (size_t i = 0; i < a.size(); i++) {
            if (a[i] == b[i]) continue;
            if (++differing > stats.evaluated) {
                ADD_FAILURE() << path << " line " << i + 1 << ": '" << a[i] << "' vs '" << b[i] << "' ("
                              << stats.evaluated << " evaluations explain fewer lines)";
                break;
            }
        }
    }
    EXPECT_GT(accepted, 0u);
}

struct Case {
    const char* script;
    const char* deep;
};

TEST_F(DeepTest, TolerantRules) {
    const Case cases[] = {
        {"function f\n{\n a\n}\n", "Function f {\n    a \n}\n\n"},
        {"if ($x)\n{\n a\n}\nelse\n{\n b\n}\n", "if($x)\n{\n    a \n}\nelse {\n    b \n}\n\n"},
        {"if ($x) { a } elseif ($y) { b } else { c }\n",
         "if($x)\n{\n    a \n}\nelseif($y)\n{\n    b \n}\nelse {\n    c \n}\n\n"},
        {"try { a } catch [System.IO.IOException] { b } finally { c }\n",
         "try{\n    a \n}\ncatch [system.io.ioexception] {\n    b \n}\nfinally {\n    c \n}\n\n"},
        {"function g($p) { a }\n", "Function g($p) {\n    a \n}\n\n"},
        {"$a = \"it's\" # ok\n", "$a = \"it's\" \n"},
        {"$a = 1 <# it's\n a block #>\nwrite-host x\n", "$a = 1 \nwrite-host x \n"},
    };
    for (const Case& c : cases) {
        std::string out;
        ASSERT_EQ(Deep(c.script, &out), RES_OK) << c.script;
        EXPECT_EQ(out, c.deep) << c.script;
    }
}

TEST_F(DeepTest, EvaluatorForms) {
    const Case cases[] = {
        {"$x = [char[]](105,101,120) -join ''\n", "$x = iex \n"},
        {"$x = 'xei'[-1..-3] -join ''\n", "$x = iex \n"},
        {"$x = ('{0}{1}' -f 'i','ex')\n", "$x = iex \n"},
        {"$x = 'iQex' -replace 'q',''\n", "$x = iex \n"},
        {"$x = [Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('aWV4'))\n", "$x = iex \n"},
        {"$x = 'I E X'.Replace(' ','').ToLower()\n", "$x = iex \n"},
        {"$x = (105,101,120 | % { [char]$_ }) -join ''\n", "$x = iex \n"},
        {"write-host 'a' + 'b'\n", "write-host 'a' + 'b' \n"},
        {"iex 'write-host hi'\n", "iex {\n    write-host hi \n}\n\n"},
        {"$p = 'write-' + 'host x'\niex $p\n", "$p = write-host x \niex {\n    write-host x \n}\n\n"},
    };
    for (const Case& c : cases) {
        // Without PCRE2 -replace stays unevaluated (BuildFeaturesTest checks both builds).
        if (!AMSIMOD_HAVE_PCRE2 && std::string(c.script).find("-replace") != std::string::npos) continue;
        std::string out;
        DeepStats stats{};
        ASSERT_EQ(Deep(c.script, &out, &stats), RES_OK) << c.script;
        EXPECT_EQ(out, c.deep) << c.script;
    }
}

TEST_F(DeepTest, StatisticsRecord) {
    std::string out;
    DeepStats stats{};
    ASSERT_EQ(Deep("function f\n{\n a\n}\n$x = [char[]](105,101,120) -join ''\niex 'b'\n", &out, &stats), RES_OK);
    EXPECT_EQ(stats.rereads, 1u);
    EXPECT_EQ(stats.evaluated, 1u);
    EXPECT_EQ(stats.payloads, 1u);
    EXPECT_EQ(stats.deepestLevel, 1u);
    EXPECT_EQ(stats.textBytes, out.size());
    EXPECT_EQ(stats.flags, 0u);
}

TEST_F(DeepTest, RawLineForWhatStillFails) {
    std::string out;
    DeepStats stats{};
    ASSERT_EQ(Deep("Write-Host (a\nb\n", &out, &stats), RES_OK);
    EXPECT_EQ(out, "write-host (ab \n");   // line ends inside brackets are not kept
    EXPECT_EQ(stats.rawLines, 1u);
    EXPECT_EQ(stats.flags, DEEP_FLAG_RAW_LINES);
}

// Raw deflate of `bytes` zero bytes, as base64.
std::string DeflatedZerosBase64(size_t bytes) {
#if AMSIMOD_HAVE_ZLIB
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::vector<unsigned char> zeros(1 << 20, 0), out;
    std::vector<unsigned char> chunk(1 << 16);
    for (size_t done = 0; done < bytes;) {
        const size_t n = std::min(zeros.size(), bytes - done);
        done += n;
        z.next_in = zeros.data();
        z.avail_in = static_cast<uInt>(n);
        const int flush = done == bytes ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = chunk.data();
            z.avail_out = static_cast<uInt>(chunk.size());
            deflate(&z, flush);
            out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return Base64(std::string(out.begin(), out.end()));
#else
    (void)bytes;
    return "Ky/KLEnVzcgvLlFISU3LSSxJTQEA";   // without zlib nothing inflates anyway
#endif
}

// Each hostile script ends within its bounds, with the expression left as written: the deep
// text still holds it, and the counts show that it was not evaluated.
TEST_F(DeepTest, HostileInputStaysUnevaluatedWithinBounds) {
    struct Hostile {
        std::string label;
        std::string script;
        std::string kept;         // text of the unevaluated expression, found in the deep text
        uint32_t evaluated;       // expected count of evaluated expressions
        uint32_t maxPayloads;     // payload blocks at most
        uint32_t flags;           // the bounds that may stop it (DEEP_FLAG_*): one is among the flags
    };
    std::vector<Hostile> cases;
    // Regular expressions that backtrack catastrophically hit PCRE2's match limit.
    cases.push_back({"backtracking", "$x = ('" + std::string(40, 'a') + "b' -replace '(a+)+$','')\n",
                     "-replace '(a+)+$'", 0, 0, DEEP_FLAG_STEP_BUDGET});
    cases.push_back({"backtracking split", "$x = ('" + std::string(40, 'a') + "b' -split '(a|aa)+$') -join ''\n",
                     "-split '(a|aa)+$'", 0, 0, DEEP_FLAG_STEP_BUDGET});
    // Doubling by += far beyond the value bound (16 GiB): the binding is dropped at the bound.
    {
        std::string s = "$s = 'AAAAAAAAAAAAAAAA'\n";
        for (int i = 0; i < 30; i++) s += "$s += $s\n";
        cases.push_back({"doubling", s + "$t = $s + 'x'\n", "$t = $s + 'x'", 0, 0, DEEP_FLAG_VALUE_BOUND});
    }
    // Payloads nested 50 levels, through variables: normalization stops at the level bound.
    {
        std::string s = "$a0 = 'write-host x'\n";
        for (int i = 1; i <= 50; i++) s += "$a" + std::to_string(i) + " = 'iex $a" + std::to_string(i - 1) + "'\n";
        cases.push_back({"nested 50", s + "iex $a50\n", "iex $a43", 0, DEEP_MAX_LEVEL + 1, DEEP_FLAG_LEVEL_BOUND});
    }
    // Base64 that decodes to the statement that decodes it again.
    {
        const std::string decoder = "iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String($p)))";
        cases.push_back({"self-decoding", "$p = '" + Base64(decoder) + "'\n" + decoder + "\n",
                         "FromBase64String($p)", 0, DEEP_MAX_LEVEL + 1, DEEP_FLAG_LEVEL_BOUND});
    }
    // Deflate bombs: 16 MiB and 1 GiB of zeros from 16 KiB and 1 MiB of data, beyond the 8 MiB bound.
    // The larger one is 1.4 MB of base64, which the evaluator reads more than once: the step
    // budget may run out before the inflated value reaches its bound.
    for (size_t size : {size_t(16) << 20, size_t(1) << 30}) {
        const uint32_t bound = DEEP_FLAG_VALUE_BOUND | (size > (size_t(16) << 20) ? DEEP_FLAG_STEP_BUDGET : 0);
        const std::string b64 = DeflatedZerosBase64(size);
        const std::string inflate = "[IO.StreamReader]::new([IO.Compression.DeflateStream]::new([IO.MemoryStream]::new("
                                    "[Convert]::FromBase64String('" + b64 + "')), 0)).ReadToEnd()";
        cases.push_back({"bomb " + std::to_string(size >> 20) + " MiB", "$x = " + inflate + "\n",
                         b64.substr(0, 40), 0, 0, bound});
        cases.push_back({"bomb to iex " + std::to_string(size >> 20) + " MiB", "iex (" + inflate + ")\n",
                         b64.substr(0, 40), 0, 0, bound});
    }
#if AMSIMOD_HAVE_ZLIB
    // A gzip bomb of 2 GiB from 2 MiB of data (2.8 MB of base64: read once within the budget).
    {
        const std::string b64 = deeptest::Base64(deeptest::ZeroBomb(2048, true));
        cases.push_back({"gzip bomb 2 GiB", "$x = " + deeptest::InflateExpression(b64, true) + "\n", b64.substr(0, 40),
                         0, 0, DEEP_FLAG_VALUE_BOUND});
    }
#endif
    for (const Hostile& c : cases) {
        std::string out;
        DeepStats stats{};
        ASSERT_EQ(Deep(c.script, &out, &stats), RES_OK) << c.label;
        EXPECT_NE(out.find(c.kept), std::string::npos) << c.label << ": the expression is not in the deep text";
        EXPECT_EQ(stats.evaluated, c.evaluated) << c.label;
        EXPECT_LE(stats.payloads, c.maxPayloads) << c.label;
        EXPECT_LE(stats.deepestLevel, DEEP_MAX_LEVEL + 1) << c.label;
        EXPECT_EQ(stats.textBytes, out.size()) << c.label;
        EXPECT_LE(out.size(), 2 * c.script.size() + 4096) << c.label;
        if (c.flags & (DEEP_FLAG_STEP_BUDGET | DEEP_FLAG_VALUE_BOUND) && !(AMSIMOD_HAVE_PCRE2 && AMSIMOD_HAVE_ZLIB)) continue;
        EXPECT_NE(stats.flags & c.flags, 0u) << c.label << ": flags " << stats.flags;
    }
}

// A long left-to-right concatenation builds one string: the memory deep normalization holds at
// its peak stays proportional to the script, however many pieces the chain has (a new copy of
// the string at every "+" would hold memory growing with the square of their number).
TEST_F(DeepTest, ConcatenationChainsHoldMemoryInProportionToTheirInput) {
    struct Chain {
        const char* label;
        const char* before;   // text of the statement before the pieces
        const char* after;    // and after them
        const char* written;  // the evaluated statement: this, the joined pieces, then tail
        const char* tail;
    };
    const Chain chains[] = {
        {"assignment", "$x = (", ")\n", "$x = ", ""},
        {"method argument", "$x = 'z'.Insert(0, ", ")\n", "$x = ", "z"},
    };
    for (const Chain& c : chains) {
        for (uint32_t pieces : {500u, 3000u}) {
            SCOPED_TRACE(std::string(c.label) + " " + std::to_string(pieces));
            std::string script = c.before, joined;
            for (uint32_t i = 0; i < pieces; i++) {
                const std::string piece = "p" + std::to_string(i % 10) + "q";
                script += (i > 0 ? "+'" : "'") + piece + "'";
                joined += piece;
            }
            script += c.after;
            joined += c.tail;
            std::string out;
            DeepStats stats{};
            uint64_t peak = 0;
            ASSERT_EQ(DeepPeak(script, &out, &stats, &peak), RES_OK);
            EXPECT_EQ(out.rfind(std::string(c.written) + joined, 0), 0u) << out.substr(0, 200);
            EXPECT_EQ(stats.flags, 0u);
            // The script's tokens and the chain's pieces take about 24 bytes per UTF-16 byte
            // (the 3000 pieces 0.9 MB); with a copy of the string at every "+" the 500 pieces
            // took 2.5 MB and the 3000 pieces ran into the request's byte bound. Room is left
            // for the fixed cost of a request (its first pool blocks).
            EXPECT_LE(peak, 32 * 2 * script.size() + (256u << 10)) << "peak " << peak << " for " << script.size();
        }
    }
}

// A statement's expressions are walked twice by rule B (its own tokens, then the emitter's
// expressions): an array of literals is built once, so that the peak of a script of such
// assignments stays within 12 bytes per UTF-16 byte, with the arrays, their bindings and what
// reads them written as before.
TEST_F(DeepTest, LiteralArraysAreBuiltOnceAcrossRuleBWalks) {
    const std::string words[] = {"tango", "cobalt", "delta", "gamma", "nova", "ember", "bravo", "polar"};
    for (uint32_t arrays : {60u, 240u}) {
        SCOPED_TRACE(std::to_string(arrays) + " arrays");
        std::string script;
        for (uint32_t a = 0; a < arrays; a++) {
            script += "$list" + std::to_string(a) + " = @(";
            for (uint32_t i = 0; i < 140; i++) script += (i > 0 ? ",'" : "'") + words[(a + i) % 8] + std::to_string(i * 7 % 1000) + "'";
            script += ")\nWrite-Host ($list" + std::to_string(a) + " -join '')\n";
        }
        std::string out;
        DeepStats stats{};
        uint64_t peak = 0;
        ASSERT_EQ(DeepPeak(script, &out, &stats, &peak), RES_OK);
        EXPECT_EQ(stats.flags, 0u);
        EXPECT_EQ(stats.evaluated, arrays);   // each -join of a bound array
        const std::vector<std::string> lines = Lines(out);
        ASSERT_EQ(lines.size(), 2u * arrays);
        EXPECT_EQ(lines[0].rfind("$list0 = @ ('tango0','cobalt7','delta14',", 0), 0u) << lines[0].substr(0, 80);
        EXPECT_NE(lines[0].find(",'cobalt959','delta966','gamma973')"), std::string::npos) << lines[0];
        EXPECT_EQ(lines[1].rfind("write-host tango0cobalt7delta14gamma21nova28ember35bravo42polar49", 0), 0u) << lines[1].substr(0, 80);
        const std::string& last = lines[2 * arrays - 1];
        EXPECT_EQ(last.rfind("write-host " + words[(arrays - 1) % 8] + "0" + words[arrays % 8] + "7", 0), 0u) << last.substr(0, 80);
        // Built once, about 10.4 bytes per UTF-16 byte of the script; built for each walk, 14.4
        // (2.75 MB for the 60 arrays, 10.8 MB for the 240). Room is left for the fixed cost of a
        // request (its first pool blocks).
        EXPECT_LE(peak, 12 * 2 * script.size() + (64u << 10)) << "peak " << peak << " for " << script.size();
    }
}

TEST_F(DeepTest, FaultSweepLeavesNothingBehind) {
    const std::string script =
        "function f\n{\n $a = [char[]](105,101,120) -join ''\n}\niex ('write-' + 'host x')\n$y = 'a' -replace 'a','b'\n";
    for (uint64_t n = 1; n < 4000; n++) {
        host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, n);
        std::string out;
        Deep(script, &out);
        const bool happened = host::InjectedFailureHappened();
        host::FailNthAllocation(0, 0);
        if (!happened) break;
    }
}

}  // namespace
