// The byte state machine both statement readers step: the strict reader (reader.cpp) and the
// deep normalizer's tolerant reader (deep_tolerant_reader.cpp) record each byte they count
// and count it with the same step, over the same record, and stop their runs of bytes that are
// only stored with the same table. What differs lies outside: the strict reader keeps a
// comment statement's bytes (its end rule, kept beside the record, leaves them uncounted) and
// cuts at its end rules, the tolerant reader drops comments, keeps here-strings and ${...} whole
// and ends statements at line ends inside blocks.
#pragma once

#include <stddef.h>
#include <stdint.h>

// The counts of a statement read so far, and the last two bytes recorded. In ScriptReader it
// stands at the offsets the record's layout fixes (previousChar at 65676, singleQuotes at 65680).
struct ByteCounts {
    uint8_t previousChar;         // the byte recorded before currentChar
    uint8_t currentChar;          // the byte recorded last
    int32_t singleQuotes;         // open quotes and depths
    int32_t doubleQuotes;
    int32_t parens;
    int32_t brackets;
    int32_t braces;
    int32_t bracesOpened;         // totals
    int32_t bracesClosed;
    int32_t parensOpened;
    int32_t parensClosed;
    int32_t blocksAfterParens;    // "{" opened at paren depth 0 after a "(" was seen
};
static_assert(offsetof(ByteCounts, currentChar) == 1);
static_assert(offsetof(ByteCounts, singleQuotes) == 4);
static_assert(offsetof(ByteCounts, braces) == 20);
static_assert(offsetof(ByteCounts, blocksAfterParens) == 40);
static_assert(sizeof(ByteCounts) == 44);

constexpr uint8_t COUNT_BACKTICK = 0x60;

inline void RecordByte(ByteCounts& k, uint8_t c) {
    k.previousChar = k.currentChar;
    k.currentChar = c;
}

// Zeroes the quotes, depths and totals for a new statement, keeping the last two bytes recorded.
inline void ClearCounts(ByteCounts& k) {
    const uint8_t previous = k.previousChar, current = k.currentChar;
    k = {};
    k.previousChar = previous;
    k.currentChar = current;
}

// No quote open and every depth 0 (the depths can be negative, so they are tested together for
// zero, not summed).
inline bool CountsBalanced(const ByteCounts& k) {
    return (k.singleQuotes | k.doubleQuotes | k.parens | k.brackets | k.braces) == 0;
}

// Counts one byte in code or in a string: quotes open and close (a double quote after a backtick
// does not close), brackets, braces and parentheses move their depths and totals. previous: the
// byte recorded before c.
inline void CountByte(ByteCounts& k, uint8_t c, uint8_t previous) {
    if (k.singleQuotes > 0) {
        if (c == '\'') k.singleQuotes--;
    } else if (k.doubleQuotes > 0) {
        if (c == '"' && previous != COUNT_BACKTICK) k.doubleQuotes--;
    } else {
        switch (c) {
        case '\'': k.singleQuotes++; break;
        case '"': k.doubleQuotes++; break;
        case '(':
            k.parens++;
            k.parensOpened++;
            break;
        case ')':
            k.parens--;
            k.parensClosed++;
            break;
        case '[': k.brackets++; break;
        case ']': k.brackets--; break;
        case '{':
            k.braces++;
            k.bracesOpened++;
            if (k.parensOpened > 0 && k.parens == 0) k.blocksAfterParens++;
            break;
        case '}':
            k.braces--;
            k.bracesClosed++;
            break;
        default: break;
        }
    }
}

// The end rule a statement's first word selects (and the comment state).
enum EndRule : uint8_t {
    RULE_SEPARATOR,     // any other first word, also none: complete at a balanced ";"
    RULE_FUNCTION,      // "function"
    RULE_BLOCK,         // "for", "foreach", "if"
    RULE_PARAM,         // "param"
    RULE_LINE_COMMENT,  // "#": nothing counted, separator rule
    RULE_BLOCK_COMMENT, // "<#": nothing counted, separator rule
};

// The end rules: whether a statement under rule is complete with the counts k, current being the
// byte recorded last.
inline bool EndRuleComplete(EndRule rule, const ByteCounts& k, uint8_t current) {
    switch (rule) {
    case RULE_FUNCTION: return k.bracesOpened >= 1 && k.bracesOpened == k.bracesClosed && k.braces == 0;
    case RULE_BLOCK: return k.bracesOpened >= 1 && CountsBalanced(k) && k.blocksAfterParens >= 1;
    case RULE_PARAM: return k.parensOpened >= 1 && k.parensClosed >= 1 && k.parens == 0;
    default: return current == ';' && CountsBalanced(k);
    }
}

// The counting state a byte meets, which decides what the byte can change.
enum RunState : uint8_t { RUN_CODE, RUN_SINGLE, RUN_DOUBLE, RUN_COMMENT, RUN_STATES };

inline RunState QuoteState(const ByteCounts& k) {
    return k.singleQuotes > 0 ? RUN_SINGLE : k.doubleQuotes > 0 ? RUN_DOUBLE : RUN_CODE;
}

// Which reader a run of stored bytes is read by: the strict one before its first word is taken,
// after it, and the tolerant one.
enum RunReader : uint8_t { RUN_STRICT_NO_WORD, RUN_STRICT, RUN_TOLERANT, RUN_READERS };

// For each reader and state, the bytes that can do more than be stored. A NUL, a carriage
// return and a line end stop every run, since the readers treat them on their own; so do a
// blank, "{" and "(" while the strict reader has no first word. In code the tolerant reader
// also stops at what may open a comment ("#", "<#") or verbatim text ("@'", "@\"", "${").
struct RunStopTable {
    bool stop[RUN_READERS][RUN_STATES][256];
    constexpr RunStopTable() : stop() {
        const char* const special[RUN_STATES] = {
            ";{}()[]'\"",   // code: separators, brackets and quotes
            "'",             // in a single-quoted string only its closing quote counts
            "\"",            // in a double-quoted one only a double quote (the backtick before
                             // it is read back from previousChar)
            ";",             // a comment statement ends at a separator; nothing else counts
        };
        for (int reader = 0; reader < RUN_READERS; reader++) {
            for (int state = 0; state < RUN_STATES; state++) {
                bool* row = stop[reader][state];
                row[0] = row['\r'] = row['\n'] = true;
                for (const char* c = special[state]; *c != '\0'; c++) row[static_cast<uint8_t>(*c)] = true;
                if (reader == RUN_STRICT_NO_WORD) row[' '] = row['{'] = row['('] = true;
                if (reader == RUN_TOLERANT && state == RUN_CODE) row['#'] = row['<'] = row['@'] = row['$'] = true;
            }
        }
    }
};
constexpr RunStopTable kRunStops;
