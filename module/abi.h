// The binary interface between the module and its host: result codes, the C prototypes of every
// host service and of the services the module exports, and the records that cross the boundary.
// Both sides include this header; a foreign host binds from the documented layouts alone.
#pragma once

#include <cstddef>
#include <cstdint>

using res = uint32_t;

// ---------------------------------------------------------------------------------------------
// Result codes
// ---------------------------------------------------------------------------------------------
// The result codes of the interface, by name: X(name, value).
#define AMSIMOD_RESULTS(X)                  \
    X(RES_OK, 0)                            \
    X(RES_FAIL, 0x22100001)                 \
    X(RES_BAD_OBJECT, 0x22100002)           \
    X(RES_BAD_ARG, 0x22100003)              \
    X(RES_NO_MEMORY, 0x22100004)            \
    X(RES_NO_ROOM, 0x22100007)              \
    X(RES_READ_FAULT, 0x2210000C)           \
    X(RES_WRITE_FAULT, 0x2210000D)          \
    X(RES_UNEXPECTED_END, 0x22100019)       \
    X(RES_INPUT_TOO_SHORT, 0x2210001C)      \
    X(RES_ALREADY_INITIALIZED, 0x2210001E)  \
    X(RES_BAD_STRING, 0x22100020)           \
    X(RES_SIZE_TOO_BIG, 0x2210003D)         \
    X(RES_TOO_LONG, 0x22100043)             \
    X(RES_CONVERT_FAILED, 0x2210004C)       \
    X(RES_BAD_SEEK, 0x2210004D)             \
    X(RES_BAD_QUERY, 0x22100061)            \
    X(RES_NOT_SUPPORTED, 0x22101302)

// Turns each X(name, value) of the list into a typed constant, so a new result code needs one new
// line in the list and nothing here. The values cross the binary boundary, so an existing one must
// not change.
#define AMSIMOD_DEFINE_RESULT(name, value) constexpr res name = value;
AMSIMOD_RESULTS(AMSIMOD_DEFINE_RESULT)
#undef AMSIMOD_DEFINE_RESULT

// ---------------------------------------------------------------------------------------------
// Records shared with the host's file-system framework
// ---------------------------------------------------------------------------------------------

// File and stream objects begin with this 48-byte header. The host writes bytes 0-39 in
// FsFileInit / FsStreamInit; bytes 40-47 belong to the module (subtype word at 40).
constexpr uint32_t FS_FILE_MAGIC = 116;
// The sizes add up without padding: 4 + 36 + 4 + 4 = 48. Since 48 is a multiple of eight, a module
// record that embeds this header first can place a pointer or a 64-bit field directly after it.
struct FsFileHeader {
    uint32_t magic;          // 116
    // Covers bytes 4-39. It is a byte array, so it asks for no alignment and stays directly behind
    // magic, whatever the host keeps in it.
    uint8_t hostPart[36];    // host's own use (operation table, name, ...)
    // Written by the module after the host's init call has succeeded, as MemFileCreate does; it
    // tells the module's own kinds of file object apart, which magic cannot do because they share
    // it.
    uint32_t subtype;        // module's subtype word
    uint32_t reserved;       // module's, zero
};
static_assert(sizeof(FsFileHeader) == 48);
// Pins the border between the host's bytes and the module's. If subtype moved below 40, the host's
// init call would overwrite it.
static_assert(offsetof(FsFileHeader, subtype) == 40);

// Volumes begin with a 40-byte header followed by the host's volume part (bytes 40-151).
// FsVolumeInit writes bytes 0-31; bytes 32-39 belong to the module (type word, zero word).
constexpr uint32_t FS_VOLUME_MAGIC = 246;
// A second accepted layout number for the same header struct; code that checks a volume's magic
// has to decide whether it takes both values.
constexpr uint32_t FS_VOLUME_MAGIC_OLD = 118;
// Some host services take a volume and others a volumePart; the parameter names in the prototypes
// below tell which. The two addresses differ by this offset, so passing one for the other makes
// the host work on the wrong bytes.
constexpr size_t FS_VOLUME_PART_OFFSET = 40;
// The part ends at 40 + 112 = 152, so fields that the module adds to a volume record must start at
// byte 152 or later.
constexpr size_t FS_VOLUME_PART_SIZE = 112;
// Laid out as 4 + 28 + 4 + 4 = 40 bytes, which is where the host's volume part begins. A field
// added here would push that part away from FS_VOLUME_PART_OFFSET.
struct FsVolumeHeader {
    uint32_t magic;          // 246 (or 118 in the older layout)
    uint8_t hostPart[28];    // host's own use
    uint32_t typeWord;       // module's type word
    uint32_t zeroWord;       // module's, zero
};
static_assert(sizeof(FsVolumeHeader) == 40);
// The host's init call writes up to byte 31, so typeWord at 32 is the first word that it leaves
// alone.
static_assert(offsetof(FsVolumeHeader, typeWord) == 32);

// A file's data as the volume's framework sees it.
struct DataDescriptor {
    // FsVolumeAddFile takes a pointer to this record and FsVolumeFindFile hands one back, so data
    // and length travel together; length is the size in bytes of what data points to.
    void* data;
    uint64_t length;
};
static_assert(sizeof(DataDescriptor) == 16);
static_assert(offsetof(DataDescriptor, length) == 8);

// One scan request as the host hands it over.
struct AmsiRequest {
    // Not read under any meaning here, but it must stay: without it each later field would move
    // down by eight bytes and the host's request would be misread.
    uint64_t unused0;
    uint64_t requestValue1;
    // Both names are strings of 16-bit units. The type is uint16_t rather than wchar_t because the
    // width of wchar_t differs between platforms, and this layout must not.
    const uint16_t* appName;
    const uint16_t* contentName;
    // The address and contentSize describe one block together. The pointer is const, so the module
    // has to work on a copy if it wants to alter the content.
    const void* contentAddress;
    uint64_t contentSize;
    uint64_t requestValue6;
};
// Seven fields of eight bytes give 56. With 4-byte pointers the struct would come out smaller, so
// this check also restricts the header to 64-bit builds.
static_assert(sizeof(AmsiRequest) == 56);
static_assert(offsetof(AmsiRequest, appName) == 16);
static_assert(offsetof(AmsiRequest, contentName) == 24);
static_assert(offsetof(AmsiRequest, contentAddress) == 32);
static_assert(offsetof(AmsiRequest, contentSize) == 40);
static_assert(offsetof(AmsiRequest, requestValue6) == 48);

// The normalized script's record, read back with AmsiVolumeGetScriptRecord.
constexpr uint32_t AMSI_SCRIPT_RECORD_MAGIC = 2565;
// From offset 8 to offset 48 the fields sit where AmsiRequest has their counterparts:
// requestValue1 at 8, the names at 16 and 24, text and textLength in place of the content's
// address and size, requestValue6 at 48. The first eight bytes differ, as they hold the magic
// here.
struct AmsiScriptRecord {
    uint32_t magic;
    uint32_t zero;
    uint64_t requestValue1;
    uint16_t* appName;
    uint16_t* contentName;
    // Made of char units, unlike the two names above, which use 16-bit units; textLength therefore
    // must not be mixed up with a count of wide units.
    char* text;
    uint64_t textLength;
    uint64_t requestValue6;
    // Fills bytes 56-87 and brings the record to 88 bytes. The size is part of the interface, so a
    // new field has to come out of this space instead of being appended.
    uint8_t reserved[32];
};
static_assert(sizeof(AmsiScriptRecord) == 88);
static_assert(offsetof(AmsiScriptRecord, text) == 32);
static_assert(offsetof(AmsiScriptRecord, textLength) == 40);
static_assert(offsetof(AmsiScriptRecord, requestValue6) == 48);

// The host's file handle passed to the statistics query.
constexpr uint32_t HOST_HANDLE_MAGIC = 195;
// A second number to compare besides the magic. It lies deep inside the handle, at
// HOST_HANDLE_CHECK_OFFSET, so a block that merely starts with 195 does not pass both comparisons.
constexpr uint32_t HOST_HANDLE_CHECK = 1044;
// The handle is the host's own record and has no struct here; the module reaches the few places it
// needs by byte offset. These numbers must follow the host's layout exactly, since no
// static_assert can check them.
constexpr size_t HOST_HANDLE_CHECK_OFFSET = 3016;
constexpr size_t HOST_HANDLE_VOLUME_OFFSET = 3032;
// The volume field at 3032 plus eight bytes gives 3040, so the handle ends right behind that
// field.
constexpr size_t HOST_HANDLE_SIZE = 3040;

// Binding table entries.
struct ServiceEntry {   // ExportSpec
    // An id of zero ends the table, so zero cannot be used for a real service. The same holds for
    // the import and plug-in tables.
    uint64_t id;
    // The prototype is lost in this cast. The host has to call the function with the signature
    // that AMSIMOD_SERVICES names for the id, as nothing checks it at run time.
    const void* function;
};
// Works in the opposite direction to ServiceEntry: the module gives an id and a place, and the
// host fills the place with the service's address.
struct ImportEntry {    // ImportSpec
    uint64_t id;
    void* slot;         // address of the module variable the host writes the service into
    // Set to zero by the module's table. It makes the entry 24 bytes, which is the step a host
    // uses to walk the table.
    uint64_t reserved;
};
struct PluginEntry {    // ExPluginSpec / ImPluginSpec
    uint64_t id;
    // Points to a function of type PluginControlFn, which receives the PLUGIN_MSG_ messages; null
    // in the entry that ends the table.
    const void* control;
};
static_assert(sizeof(ServiceEntry) == 16);
static_assert(sizeof(ImportEntry) == 24);
static_assert(sizeof(PluginEntry) == 16);

// The words are pointer-sized. The array in module/frame.cpp fills words 4 and 5 and leaves the
// rest null, so the positions count and not just the total.
constexpr size_t MODULE_DESCRIPTOR_WORDS = 9;

// The entry points the module's library exports, by name and in the interface's order:
// X(name, parameters); each returns a result code. The linkers' lists of the same names,
// module/exports.map and module/amsimod.def, are held to this one by a test.
#define AMSIMOD_ENTRY_POINTS(X)                    \
    X(GetExportSpec, (const void** out))           \
    X(GetImportSpec, (const void** out))           \
    X(GetExPluginSpec, (const void** out))         \
    X(GetImPluginSpec, (const void** out))         \
    X(GetModuleId, (const char** out))             \
    X(GetModuleVersion, (const char** out))        \
    X(MMInitialize, (void** out))                  \
    X(MMApplyUpdate, (const void** out))           \
    X(MMFinalize, (const void** out))              \
    X(MMFiniThread, (const void** out))            \
    X(MMGetDate, (const void** out))               \
    X(MMGetVersion, (const void** out))            \
    X(MMInitThread, (const void** out))            \
    X(MMUpdateModules, (const void** out))         \
    X(ControlEntry, (void*, void*, void*, void*))  \
    X(DispatchEntry, (void*, void*, void*, void*))
// Written out by hand instead of being derived from the list, so that adding or losing an entry
// point fails the count check at the end of this header until the number is changed on purpose.
constexpr size_t ENTRY_POINT_COUNT = 16;

// ---------------------------------------------------------------------------------------------
// Operation tables the module registers with the framework
// ---------------------------------------------------------------------------------------------
// Each table is an array of pointer slots whose numbers are fixed; a slot this system leaves
// unused is null. The structs give the slots names, and the checks below pin every name to its
// slot number and every table to its slot count. Every slot starts null, so that a table
// written with designated initialisers names only the operations it has.
extern "C" {
using StreamReadFn = res (*)(void* file, void* buffer, int32_t length, uint32_t* outCount);
using StreamWriteFn = res (*)(void* file, const void* buffer, int32_t length, uint32_t* outCount);
using StreamCloseFn = res (*)(void* file);
using StreamSeekFn = res (*)(void* file, int64_t offset, uint32_t origin, int64_t* outPosition);
using StreamTellFn = res (*)(void* file, int64_t* out);
using StreamGetSizeFn = res (*)(void* file, int64_t* out);
using StreamSetSizeFn = res (*)(void* file, int64_t size);
using BufReadFn = res (*)(void* file, void* buffer, uint32_t length, uint32_t* outCount);
using BufWriteFn = res (*)(void* file, const void* buffer, uint32_t length, uint32_t* outPosition);
using BufSeekFn = res (*)(void* file, int32_t offset, uint32_t origin, uint32_t* outPosition);
using BufTellFn = res (*)(void* file, uint32_t* out);
using BufGetSizeFn = res (*)(void* file, uint32_t* out);
using BufSetSizeFn = res (*)(void* file, int32_t size);
using BufCloseFn = res (*)(void* file);
using VolCloseFn = res (*)(void* volume);
using VolOpenFileFn = res (*)(void* volume, const uint16_t* name, uint32_t openFlags, void** outFile);
using VolCloseFileFn = res (*)(void* volume, void* file);
using VolQueryFn = res (*)(void* volume, void* argument, void* unused, void** out);
using VolCallFn = res (*)(void* volume, void* a1, void* a2, void* a3);
using HandleQueryInfoFn = res (*)(void* handle, uint32_t query, uint32_t* out);
}

// These counts include the unused slots. The host may look at any slot of a table, so a table must
// have its full length even where the module offers few operations.
constexpr size_t STREAM_OPS_SLOTS = 13;
constexpr size_t BUFFER_FILE_OPS_SLOTS = 7;
constexpr size_t VOLUME_OPS_SLOTS = 22;
constexpr size_t HANDLE_OPS_SLOTS = 6;

// Streams (FsStreamInit): the paged memory file.
struct StreamOps {
    // In this table positions and sizes are signed 64-bit, while the length of a single read or
    // write is a signed 32-bit number.
    StreamReadFn read = nullptr;            // 0
    StreamWriteFn write = nullptr;          // 1
    // Four null slots that keep close at its number: read and write take slots 0 and 1, these take
    // 2-5, and close gets 6. Changing the count shifts each operation after it.
    const void* unused2[4] = {};            // 2-5
    StreamCloseFn close = nullptr;          // 6
    StreamSeekFn seek = nullptr;            // 7
    StreamTellFn tell = nullptr;            // 8
    StreamGetSizeFn getSize = nullptr;      // 9
    StreamSetSizeFn setSize = nullptr;      // 10
    // Trailing slots with no operation after them; they bring the table from 11 to the required
    // 13.
    const void* unused11[2] = {};           // 11-12
};

// Files (FsFileInit): the buffer file. Positions and sizes are 32-bit here.
struct BufferFileOps {
    // The order differs from StreamOps: close is slot 6 in both tables, but seek is slot 2 here
    // and slot 7 there. The two tables are not interchangeable, and each goes to its own init
    // service.
    BufReadFn read = nullptr;               // 0
    BufWriteFn write = nullptr;             // 1 (reports the position after the write)
    // The offset is signed so that a seek can go backwards, while the resulting position is
    // unsigned.
    BufSeekFn seek = nullptr;               // 2
    BufTellFn tell = nullptr;               // 3
    BufGetSizeFn getSize = nullptr;         // 4
    BufSetSizeFn setSize = nullptr;         // 5
    BufCloseFn close = nullptr;             // 6
};

// Volumes (FsVolumeInit, first table).
struct VolumeOps {
    VolCloseFn close = nullptr;             // 0
    VolOpenFileFn openFile = nullptr;       // 1
    VolCloseFileFn closeFile = nullptr;     // 2
    // Slots 3-13 are eleven entries, so query lands on 3 + 11 = 14.
    const void* unused3[11] = {};           // 3-13
    VolQueryFn query = nullptr;             // 14
    VolCallFn call = nullptr;               // 15
    // Six more entries after call at slot 15 complete the 22 slots.
    const void* unused16[6] = {};           // 16-21
};

// Host file handles of a volume (FsVolumeInit, second table).
struct HandleOps {
    // Three null slots put queryInfo at number 3, the one operation that this table names.
    const void* unused0[3] = {};            // 0-2
    HandleQueryInfoFn queryInfo = nullptr;  // 3
    const void* unused4[2] = {};            // 4-5
};

// Compares the byte offset with the slot number times the pointer size. For StreamOps::close that
// is 6 * 8 = 48, which matches two function pointers and four unused slots before it. The #
// operators put the table, field and slot into the error message.
#define AMSIMOD_CHECK_SLOT(table, name, slot) \
    static_assert(offsetof(table, name) == (slot) * sizeof(void*), #table "::" #name " is slot " #slot)
// The offset checks below cannot see a wrong length of the last member, as nothing follows it;
// this size check catches that.
static_assert(sizeof(StreamOps) == STREAM_OPS_SLOTS * sizeof(void*));
AMSIMOD_CHECK_SLOT(StreamOps, read, 0);
AMSIMOD_CHECK_SLOT(StreamOps, write, 1);
AMSIMOD_CHECK_SLOT(StreamOps, unused2, 2);
AMSIMOD_CHECK_SLOT(StreamOps, close, 6);
AMSIMOD_CHECK_SLOT(StreamOps, seek, 7);
AMSIMOD_CHECK_SLOT(StreamOps, tell, 8);
AMSIMOD_CHECK_SLOT(StreamOps, getSize, 9);
AMSIMOD_CHECK_SLOT(StreamOps, setSize, 10);
AMSIMOD_CHECK_SLOT(StreamOps, unused11, 11);
// This table has no unused slots, so seven operations give exactly seven slots.
static_assert(sizeof(BufferFileOps) == BUFFER_FILE_OPS_SLOTS * sizeof(void*));
AMSIMOD_CHECK_SLOT(BufferFileOps, read, 0);
AMSIMOD_CHECK_SLOT(BufferFileOps, write, 1);
AMSIMOD_CHECK_SLOT(BufferFileOps, seek, 2);
AMSIMOD_CHECK_SLOT(BufferFileOps, tell, 3);
AMSIMOD_CHECK_SLOT(BufferFileOps, getSize, 4);
AMSIMOD_CHECK_SLOT(BufferFileOps, setSize, 5);
AMSIMOD_CHECK_SLOT(BufferFileOps, close, 6);
// Together with the check that unused16 starts at slot 16, this proves that its length is six.
static_assert(sizeof(VolumeOps) == VOLUME_OPS_SLOTS * sizeof(void*));
AMSIMOD_CHECK_SLOT(VolumeOps, close, 0);
AMSIMOD_CHECK_SLOT(VolumeOps, openFile, 1);
AMSIMOD_CHECK_SLOT(VolumeOps, closeFile, 2);
AMSIMOD_CHECK_SLOT(VolumeOps, unused3, 3);
AMSIMOD_CHECK_SLOT(VolumeOps, query, 14);
AMSIMOD_CHECK_SLOT(VolumeOps, call, 15);
AMSIMOD_CHECK_SLOT(VolumeOps, unused16, 16);
// Two slots after queryInfo complete the table: 3 + 1 + 2 = 6.
static_assert(sizeof(HandleOps) == HANDLE_OPS_SLOTS * sizeof(void*));
AMSIMOD_CHECK_SLOT(HandleOps, unused0, 0);
AMSIMOD_CHECK_SLOT(HandleOps, queryInfo, 3);
AMSIMOD_CHECK_SLOT(HandleOps, unused4, 4);
#undef AMSIMOD_CHECK_SLOT

// ---------------------------------------------------------------------------------------------
// Host service prototypes
// ---------------------------------------------------------------------------------------------
extern "C" {
using ProviderOpenFn = res (*)(void* context, const uint16_t* name, uint32_t openFlags, void** outFile);

using MemAllocFn = void* (*)(uint64_t size);
using MemFreeFn = void (*)(void* block);
using MemSetFn = void* (*)(void* dest, int32_t byte, uint64_t count);
using MemCopyFn = void* (*)(void* dest, const void* src, uint64_t count);
using MemMoveFn = void* (*)(void* dest, const void* src, uint64_t count);
using PoolCreateFn = res (*)(uint32_t blockSize, uint32_t flags, void** outPool);
using PoolDestroyFn = void (*)(void* pool);
using PoolAllocFn = void* (*)(void* pool, uint32_t size);
using StrCopyFn = char* (*)(char* dest, const char* src);
using StrNCopyFn = char* (*)(char* dest, const char* src, uint32_t destSize);
using StrCmpFn = int32_t (*)(const char* a, const char* b);
using StrLenFn = uint32_t (*)(const char* s);
using StrToIntFn = int32_t (*)(const char* digits);
using WideStrLenFn = int32_t (*)(const uint16_t* s);
using WideStrNICmpFn = int32_t (*)(const uint16_t* a, const uint16_t* b, uint32_t count);
using WideStrNCopyFn = uint16_t* (*)(uint16_t* dest, const uint16_t* src, uint32_t count);
using WideToMultiFn = int32_t (*)(char* dest, const uint16_t* src, uint32_t destSize);
using LockCreateFn = res (*)(void** outHandle);
using LockEnterFn = res (*)(void* handle);
using LockLeaveFn = res (*)(void* handle);
using LockDestroyFn = res (*)(void* handle);
using LogPrintfFn = void (*)(uint32_t level, const char* format, ...);
using ListCreateFn = res (*)(void** outList);
using ListAppendFn = res (*)(void* list, void* element);
using ListRemoveFn = res (*)(void* list, uint32_t index);
using ListCountFn = res (*)(void* list, uint32_t* outCount);
using ListGetFn = res (*)(void* list, uint32_t index, void** outElement);
using ListDestroyFn = void (*)(void* list, uint32_t flags);
using PropOpenFn = res (*)(void* object, uint32_t tag);
using PropSetFn = res (*)(void* object, const char* name, const void* value, uint32_t byteLength);
using PropCloseFn = res (*)(void* object);
using ConfigQueryFn = uint32_t (*)(uint32_t group, uint32_t item);
using FsVolumeInitFn = res (*)(void* volume, const VolumeOps* volumeOps, const HandleOps* handleOps);
using FsVolumeSetNameFn = res (*)(void* volumePart, const uint16_t* name);
using FsVolumeAddFileFn = res (*)(void* volumePart, const uint16_t* name, uint32_t kind, int64_t size,
                                  DataDescriptor* data, uint32_t flags);
using FsVolumeFindFileFn = res (*)(void* volumePart, const uint16_t* name, uint32_t, uint32_t,
                                   DataDescriptor** out);
using FsVolumeDelegateFn = res (*)(void* volumePart, void* argument, void** out);
using FsHandleDelegateFn = res (*)(void* a1, void* a2, void* a3);
using FsVolumeClearFn = res (*)(void* volumePart);
using FsVolumeFreeFn = res (*)(void* volume);
using FsObjectFreeFn = res (*)(void* object);
using FsFileInitFn = res (*)(void* file, const uint16_t* name, const BufferFileOps* ops);
using FsStreamInitFn = res (*)(void* file, const uint16_t* name, const StreamOps* ops);
using FsFileReleaseFn = res (*)(void* file);
using FsProviderRegisterFn = res (*)(void* owner, uint32_t, ProviderOpenFn callback, uint32_t, uint32_t,
                                     void* context, uint32_t kind, uint32_t code, void* extra);
using FsStreamSeekFn = res (*)(void* stream, int64_t offset, uint32_t origin, int64_t* outPosition);
using FsStreamWriteFn = res (*)(void* stream, const void* data, uint32_t length, uint32_t* outCount);
// Services that are requested and bound but never called: no prototype is fixed for them.
using BoundOnlyFn = res (*)();

// ---------------------------------------------------------------------------------------------
// Module service prototypes (ExportSpec)
// ---------------------------------------------------------------------------------------------
using MemFsOpenFn = res (*)(const uint16_t* name, void* data, uint32_t dataLength, uint32_t capacity,
                            uint32_t reportedSize, uint32_t openFlags, void** outFile);
using MemFsCreateFn = res (*)(const uint16_t* name, uint32_t unused, void** outFile);
using MemFsRegisterBufferFn = res (*)(void* owner, void* data, uint32_t dataLength, uint32_t capacity,
                                      uint32_t reportedSize, void* extra);
using MemFsGetUsageFn = res (*)(uint32_t* out);
using MemFileCreateFn = res (*)(const uint16_t* name, uint32_t openFlags, void** outFile);
using MemFileCopyToFn = res (*)(void* memFile, void* stream);
using AmsiVolumeOpenFn = res (*)(const AmsiRequest* request, const uint16_t* fileName, void** outVolume);
using AmsiVolumeOpenExFn = res (*)(const AmsiRequest* request, const uint16_t* fileName, void* scanObject,
                                   void** outVolume);
using AmsiVolumeGetRequestFn = res (*)(void* volume, const AmsiRequest** out);
using AmsiVolumeGetScriptRecordFn = res (*)(void* volume, AmsiScriptRecord** out);
using NormalizerParseFn = res (*)(const void* input, uint32_t byteLength, void** outContext);
using NormalizerGenerateFn = res (*)(void* context, uint32_t outStats[9], char** outText, uint32_t* outLength);
using NormalizerFreeFn = res (*)(void* context);

using PluginControlFn = res (*)(void* context, uint32_t message);
}

// Service IDs of the ExportSpec.
constexpr uint32_t SVC_MEMFS_OPEN = 40090;
// The ids are part of the interface: a host looks a service up by number, so an id must keep its
// function and its prototype. The numbers have gaps and are not in the table's order;
// AMSIMOD_SERVICES decides that order.
constexpr uint32_t SVC_MEMFS_CREATE = 40091;
constexpr uint32_t SVC_MEMFS_REGISTER_BUFFER = 40094;
constexpr uint32_t SVC_AMSI_VOLUME_OPEN = 40154;
constexpr uint32_t SVC_AMSI_VOLUME_OPEN_EX = 40178;
constexpr uint32_t SVC_AMSI_VOLUME_GET_REQUEST = 40155;
constexpr uint32_t SVC_AMSI_VOLUME_GET_SCRIPT_RECORD = 40179;
// The three normalizer services belong together: parse yields a context, generate takes that
// context, and free ends it, so their ids are of use to a host as a set.
constexpr uint32_t SVC_NORMALIZER_PARSE = 40180;
constexpr uint32_t SVC_NORMALIZER_GENERATE = 40181;
constexpr uint32_t SVC_NORMALIZER_FREE = 40182;
// Reads the byte count under the memory file system's lock, so it fails until PLUGIN_MSG_START has
// created that lock.
constexpr uint32_t SVC_MEMFS_GET_USAGE = 40103;
constexpr uint32_t SVC_MEMFILE_CREATE = 40104;
constexpr uint32_t SVC_MEMFILE_COPY_TO = 40107;

// The services of the ExportSpec, in its order: X(ID, name, prototype).
#define AMSIMOD_SERVICES(X)                                                                      \
    X(SVC_MEMFS_OPEN, MemFsOpen, MemFsOpenFn)                                                    \
    X(SVC_MEMFS_CREATE, MemFsCreate, MemFsCreateFn)                                              \
    X(SVC_MEMFS_REGISTER_BUFFER, MemFsRegisterBuffer, MemFsRegisterBufferFn)                     \
    X(SVC_AMSI_VOLUME_OPEN, AmsiVolumeOpen, AmsiVolumeOpenFn)                                    \
    X(SVC_AMSI_VOLUME_OPEN_EX, AmsiVolumeOpenEx, AmsiVolumeOpenExFn)                             \
    X(SVC_AMSI_VOLUME_GET_REQUEST, AmsiVolumeGetRequest, AmsiVolumeGetRequestFn)                 \
    X(SVC_AMSI_VOLUME_GET_SCRIPT_RECORD, AmsiVolumeGetScriptRecord, AmsiVolumeGetScriptRecordFn) \
    X(SVC_NORMALIZER_PARSE, NormalizerParse, NormalizerParseFn)                                  \
    X(SVC_NORMALIZER_GENERATE, NormalizerGenerate, NormalizerGenerateFn)                         \
    X(SVC_NORMALIZER_FREE, NormalizerFree, NormalizerFreeFn)                                     \
    X(SVC_MEMFS_GET_USAGE, MemFsGetUsage, MemFsGetUsageFn)                                       \
    X(SVC_MEMFILE_CREATE, MemFileCreate, MemFileCreateFn)                                        \
    X(SVC_MEMFILE_COPY_TO, MemFileCopyTo, MemFileCopyToFn)

// Must reach the plug-in before the usage query can work: it creates the lock and sets the byte
// count to zero. A second start without a stop in between is refused with RES_ALREADY_INITIALIZED.
constexpr uint32_t PLUGIN_MSG_START = 200;
// Destroys the lock again. Sending it to a plug-in that is not started is harmless and gives
// RES_OK.
constexpr uint32_t PLUGIN_MSG_STOP = 201;

// The host services the module requests, in ImportSpec order: X(id, name, prototype).
// Bound-only services carry BoundOnlyFn and a name of the form Bound<ID>.
#define AMSIMOD_IMPORTS(X)                                   \
    X(40032, Bound40032, BoundOnlyFn)                        \
    X(40168, FsVolumeInit, FsVolumeInitFn)                   \
    X(40033, FsObjectFree, FsObjectFreeFn)                   \
    X(40169, FsVolumeFree, FsVolumeFreeFn)                   \
    X(40034, Bound40034, BoundOnlyFn)                        \
    X(40035, Bound40035, BoundOnlyFn)                        \
    X(40068, FsVolumeDelegate, FsVolumeDelegateFn)           \
    X(40036, FsHandleDelegate, FsHandleDelegateFn)           \
    X(40037, FsFileInit, FsFileInitFn)                       \
    X(40143, FsStreamInit, FsStreamInitFn)                   \
    X(40038, FsFileRelease, FsFileReleaseFn)                 \
    X(40025, Bound40025, BoundOnlyFn)                        \
    X(40144, FsStreamSeek, FsStreamSeekFn)                   \
    X(40024, FsStreamWrite, FsStreamWriteFn)                 \
    X(40064, FsVolumeFindFile, FsVolumeFindFileFn)           \
    X(10300, MemAlloc, MemAllocFn)                           \
    X(10301, MemFree, MemFreeFn)                             \
    X(10618, MemSet, MemSetFn)                               \
    X(10619, MemCopy, MemCopyFn)                             \
    X(10620, MemMove, MemMoveFn)                             \
    X(10800, WideStrNICmp, WideStrNICmpFn)                   \
    X(10602, StrCopy, StrCopyFn)                             \
    X(10604, StrNCopy, StrNCopyFn)                           \
    X(10612, StrLen, StrLenFn)                               \
    X(10812, WideStrLen, WideStrLenFn)                       \
    X(10603, Bound10603, BoundOnlyFn)                        \
    X(10803, WideStrNCopy, WideStrNCopyFn)                   \
    X(10607, StrCmp, StrCmpFn)                               \
    X(10807, Bound10807, BoundOnlyFn)                        \
    X(10701, WideToMulti, WideToMultiFn)                     \
    X(11700, StrToInt, StrToIntFn)                           \
    X(10850, Bound10850, BoundOnlyFn)                        \
    X(10500, PoolCreate, PoolCreateFn)                       \
    X(10501, PoolDestroy, PoolDestroyFn)                     \
    X(10507, PoolAlloc, PoolAllocFn)                         \
    X(10508, Bound10508, BoundOnlyFn)                        \
    X(13200, ListCreate, ListCreateFn)                       \
    X(13204, Bound13204, BoundOnlyFn)                        \
    X(13201, ListAppend, ListAppendFn)                       \
    X(13206, ListGet, ListGetFn)                             \
    X(13205, ListCount, ListCountFn)                         \
    X(13203, ListRemove, ListRemoveFn)                       \
    X(13209, ListDestroy, ListDestroyFn)                     \
    X(11800, LogPrintf, LogPrintfFn)                         \
    X(11438, PropOpen, PropOpenFn)                           \
    X(11439, PropClose, PropCloseFn)                         \
    X(11440, PropSet, PropSetFn)                             \
    X(210200, ConfigQuery, ConfigQueryFn)                    \
    X(40058, FsProviderRegister, FsProviderRegisterFn)       \
    X(40060, FsVolumeSetName, FsVolumeSetNameFn)             \
    X(40063, FsVolumeAddFile, FsVolumeAddFileFn)             \
    X(40061, FsVolumeClear, FsVolumeClearFn)                 \
    X(10900, LockCreate, LockCreateFn)                       \
    X(10903, LockDestroy, LockDestroyFn)                     \
    X(10901, LockEnter, LockEnterFn)                         \
    X(10902, LockLeave, LockLeaveFn)

// Counts the bound-only services too, because they have entries and slots like the others. The
// terminating entry is not included, so arrays built from this number add one.
constexpr size_t IMPORT_COUNT = 56;
// The services of AMSIMOD_SERVICES without the terminating entry.
constexpr size_t EXPORT_COUNT = 13;

// Replaces each list entry by +1, so a list of three becomes 0 +1 +1 +1 = 3. It is variadic
// because the lists pass a different number of arguments: two for entry points, three for services
// and imports. The parameter lists of the entry points are in parentheses and so count as one
// argument, commas included.
#define AMSIMOD_COUNT_ONE(...) +1
// The leading 0 makes the expansion a complete expression even for an empty list.
static_assert(0 AMSIMOD_ENTRY_POINTS(AMSIMOD_COUNT_ONE) == ENTRY_POINT_COUNT);
static_assert(0 AMSIMOD_SERVICES(AMSIMOD_COUNT_ONE) == EXPORT_COUNT);
// A service added to the list without raising IMPORT_COUNT stops the build here, before the table
// in module/frame.cpp is sized from the wrong number.
static_assert(0 AMSIMOD_IMPORTS(AMSIMOD_COUNT_ONE) == IMPORT_COUNT);
#undef AMSIMOD_COUNT_ONE
