// Script reader: cuts 8-bit script text, or the re-joined tokens of a braced body, into
// statements and builds a node of each.
#pragma once

#include "normalizer/reader_counts.h"
#include "normalizer/statement.h"

constexpr int32_t READER_BUFFER_SIZE = 65536;
constexpr int32_t READER_WORD_SIZE = 128;

// The state of one reading driver. Its fields are zero at the start and after every statement
// taken; the buffer is read only below length.
struct ScriptReader {
    char buffer[READER_BUFFER_SIZE];   // the statement being collected, not NUL-terminated
    int32_t length;
    char firstWord[READER_WORD_SIZE];  // lower-cased, NUL-terminated; "#" or "<#" for a comment
    int32_t firstWordLength;           // 0 until the first word is taken
    int32_t complete;                  // 1 when the end rules found the statement complete
    ByteCounts counts;                 // the last two bytes recorded, the quotes, depths and totals
};

// A reader in use by a driver, with what the drivers keep beside the record:
// - rule: the end rule firstWord selects, updated wherever firstWord is written (taking the
//   first word, applying a comment mark, the wipe), so the keyword table is consulted once per
//   change of the first word instead of on every byte;
// - written: the highest length the buffer has reached since the record was last zero, which
//   bounds the buffer bytes a statement can have written (a dropped line end stands at the
//   highest length minus one, inside the bound), so a wipe zeroes only those.
// Only the ReaderRun functions may change the record while it is in a run.
struct ReaderRun {
    ScriptReader* reader;
    uint8_t rule;
    int32_t written;
};

// Allocates a reader with its fields zero; a run that ends calls ReaderRunDestroy.
res ReaderRunCreate(ReaderRun* run);
// Leaves the record as a zero-fill of all of it would, writing only what the run can have set.
void ReaderRunWipe(ReaderRun* run);
void ReaderRunDestroy(ReaderRun* run);

enum ReaderEvent : uint8_t {
    READER_END,        // a NUL or the end of the text: nothing consumed for it
    READER_STATEMENT,  // a statement is complete in the record
    READER_FAILED,     // the byte just consumed failed with the result returned
};

// Feeds text[*position..count) to the run byte by byte as the script driver does (CR skipped, a
// line end taken into the record only when it is not empty, a statement complete at a balanced
// line end or by the end rules) and stops at the first event. *start receives the position of
// every byte consumed while the record was empty; *position is left after the last byte consumed.
res ReaderRunScan(ReaderRun* run, const char* text, uint32_t count, uint32_t* position, uint32_t* start,
                  ReaderEvent* event);

// Receives every statement a driver cuts: its bytes (valid only during the call), its length and
// the depth it is read at. A failure ends the driver with that result.
using StatementSink = res (*)(void* context, const char* text, uint32_t length, uint32_t depth);

// Reads the whole script (count bytes, the NUL included) into a new list of top-level nodes.
res ParseScript(const char* text, uint32_t count, void** outList);
// Reads a body's tokens as statements at the given depth, appending their nodes to nodeList,
// which the caller owns also on failure.
res ParseBlock(void* tokens, uint32_t depth, void* nodeList);

// ParseBlock over the tokens [first, end) of a statement cut by the tokenizer (a construct's
// body): the statements are cut exactly as ParseBlock cuts them, and each one is made of the
// body's own token records instead of its text tokenized again. Tokenizing tokenizer output
// joined by blanks gives back the same tokens, so every node is what ParseBlock would build.
res ParseBodyTokens(void* tokens, uint32_t first, uint32_t end, uint32_t depth, void* nodeList);

// The cutting loops of the two drivers, handing each statement to a sink.
res ReadScriptStatements(const char* text, uint32_t count, StatementSink sink, void* context);
res ReadBlockStatements(void* tokens, uint32_t depth, StatementSink sink, void* context);

// The end rule a first word (lower-cased, as ScriptReader keeps it) selects.
EndRule ReaderEndRule(const char* firstWord);
res ReaderAddChar(ScriptReader* reader, uint8_t c);
res ReaderCheckEnd(ScriptReader* reader);
bool ReaderIsBalanced(const ScriptReader* reader);
res ReaderTakeFirstWord(ScriptReader* reader);
// Copies up to count bytes lower-cased (A-Z only), stopping after a NUL, and NUL-terminates at
// end when the copy did not end with one and end < capacity.
res LowerCopy(const char* source, int32_t count, char* destination, int32_t capacity, int32_t end);
