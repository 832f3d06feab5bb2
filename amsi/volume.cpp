// Opening, reading back and closing an AMSI content volume.
#include "amsi/volume.h"

#include "memfs/fault_copy.h"
#include "normalizer/context.h"
#include "normalizer/deep.h"
#include "normalizer/text.h"

namespace {

const uint16_t kVolumeName[] = {'A', 'M', 'S', 'I', 'F', 'S', 0};
const uint16_t kScriptFileName[] = {'A', 'M', 'S', 'I', '_', 'F', 'I', 'L', 'E', '_', 'P', 'W', 'S', 0};
const uint16_t kPowerShellPrefix[] = {'p', 'o', 'w', 'e', 'r', 's', 'h', 'e', 'l', 'l', 0};
const char kContentNameProperty[] = "AMSI_CONTENT_NAME";
const char kAppNameProperty[] = "AMSI_APP_NAME";
const uint16_t kDeepFileName[] = {'A', 'M', 'S', 'I', '_', 'F', 'I', 'L', 'E', '_', 'P', 'W', 'S', '_', 'D', 'E', 'E', 'P', 0};
const char kDeepStatsProperty[] = "AMSI_PWS_DEEP_STATS";
const char kStrictResultProperty[] = "AMSI_PWS_RESULT";
constexpr uint32_t AMSI_DEEP_CONFIG_ITEM = 3;
// Added to a caller's file name that would hide one of the volume's own files.
const uint16_t kRenamedSuffix[] = {'.', 'c', 'o', 'n', 't', 'e', 'n', 't', 0};
constexpr uint32_t RENAMED_SUFFIX_UNITS = 8;
static_assert(sizeof kRenamedSuffix == 2 * (RENAMED_SUFFIX_UNITS + 1));

constexpr uint32_t ADD_FILE_KIND = 2;
constexpr uint32_t ADD_FILE_FLAGS = 1;

// The size the host's framework receives for a file: the low 32 bits, sign-extended.
int64_t HostFileSize(uint64_t size) {
    return static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(size)));
}

// A zero-filled pool block; null when the pool is exhausted or size does not fit its count.
void* PoolAllocZeroed(void* pool, uint64_t size) {
    if (size > UINT32_MAX) return nullptr;
    void* block = PoolAlloc(pool, static_cast<uint32_t>(size));
    if (block != nullptr) MemSet(block, 0, size);
    return block;
}

// Allocates, zeroes and initialises the volume with its type word and the name "AMSIFS".
res CreateVolume(AmsiVolume** outVolume) {
    auto* volume = static_cast<AmsiVolume*>(MemAlloc(sizeof(AmsiVolume)));
    if (volume == nullptr) return RES_NO_MEMORY;
    MemSet(volume, 0, sizeof(AmsiVolume));
    res r = FsVolumeInit(volume, &kAmsiVolumeOps, &kAmsiHandleOps);
    if (r == RES_OK) {
        volume->header.typeWord = AMSI_VOLUME_TYPE;
        volume->header.zeroWord = 0;
        r = FsVolumeSetName(volume->hostPart, kVolumeName);
    }
    if (r != RES_OK) {
        MemFree(volume);
        return r;
    }
    *outVolume = volume;
    return RES_OK;
}

// Attaches one request name to the scan object: converted to 8-bit text, or as its raw UTF-16
// bytes when the host cannot tell the converted size. *outLength receives the name's UTF-16
// length; *buffer the temporary 8-bit copy, which the caller frees.
res SetNameProperty(void* scanObject, const char* property, const uint16_t* name, int32_t* outLength,
                    char** buffer) {
    int32_t length = WideStrLen(name);
    if (length < 0) return RES_BAD_STRING;
    *outLength = length;
    int32_t needed = WideToMulti(nullptr, name, 0);
    if (needed < 0) return PropSet(scanObject, property, name, 2u * static_cast<uint32_t>(length));
    *buffer = static_cast<char*>(MemAlloc(static_cast<uint64_t>(needed) + 1));
    if (*buffer == nullptr) return RES_NO_MEMORY;
    int32_t converted = WideToMulti(*buffer, name, static_cast<uint32_t>(needed) + 1);
    if (converted < 0) return RES_CONVERT_FAILED;
    return PropSet(scanObject, property, *buffer, static_cast<uint32_t>(converted));
}

// A zero-filled pool copy of count bytes followed by `padding` zero bytes.
res CopyToPool(void* pool, const void* source, uint64_t count, uint64_t padding, void** outCopy) {
    void* copy = PoolAllocZeroed(pool, count + padding);
    if (copy == nullptr) return RES_NO_MEMORY;
    MemCopy(copy, source, count);
    *outCopy = copy;
    return RES_OK;
}

// The record of the normalized script, with its copies of both names and of the text.
res BuildScriptRecord(AmsiVolume* volume, int32_t appLength, int32_t contentLength, const char* text,
                      uint32_t textLength) {
    const AmsiRequest* request = volume->request;
    auto* record = static_cast<AmsiScriptRecord*>(PoolAllocZeroed(volume->pool, sizeof(AmsiScriptRecord)));
    if (record == nullptr) return RES_NO_MEMORY;
    record->magic = AMSI_SCRIPT_RECORD_MAGIC;
    record->requestValue1 = request->requestValue1;
    void* copy = nullptr;
    res r = CopyToPool(volume->pool, request->appName, 2ull * static_cast<uint32_t>(appLength), 2, &copy);
    if (r != RES_OK) return r;
    record->appName = static_cast<uint16_t*>(copy);
    r = CopyToPool(volume->pool, request->contentName, 2ull * static_cast<uint32_t>(contentLength), 2, &copy);
    if (r != RES_OK) return r;
    record->contentName = static_cast<uint16_t*>(copy);
    r = CopyToPool(volume->pool, text, textLength, 2, &copy);
    if (r != RES_OK) return r;
    record->text = static_cast<char*>(copy);
    record->textLength = textLength;
    record->requestValue6 = request->requestValue6;
    volume->scriptRecord = record;
    return RES_OK;
}

// Adds a file of the given name over a further pool copy of a text.
res AddTextFile(AmsiVolume* volume, const uint16_t* name, const char* text, uint32_t textLength) {
    auto* descriptor = static_cast<DataDescriptor*>(PoolAllocZeroed(volume->pool, sizeof(DataDescriptor)));
    if (descriptor == nullptr) return RES_NO_MEMORY;
    void* copy = PoolAlloc(volume->pool, textLength);
    if (copy == nullptr) return RES_NO_MEMORY;
    MemCopy(copy, text, textLength);
    descriptor->data = copy;
    descriptor->length = textLength;
    return FsVolumeAddFile(volume->hostPart, name, ADD_FILE_KIND, HostFileSize(textLength), descriptor,
                           ADD_FILE_FLAGS);
}

// Runs the normalizer once on a PowerShell request and adds its output. Only failures in
// building the script record or its file are returned; a normalizer failure leaves the volume
// without the second file. *normalizerCode receives the normalizer's own answer: the code of
// the parse or the generation that refused the script, else RES_OK (also for an empty text).
res NormalizeContent(AmsiVolume* volume, const void* content, int32_t appLength, int32_t contentLength, char** text,
                     res* normalizerCode) {
    const AmsiRequest* request = volume->request;
    *normalizerCode = NormalizerParse(content, static_cast<uint32_t>(request->contentSize), &volume->normalizer);
    if (*normalizerCode != RES_OK) {
        volume->normalizer = nullptr;
        return RES_OK;
    }
    // The statistics are taken only from a successful generation.
    uint32_t stats[AMSI_STATS_COUNT] = {};
    uint32_t textLength = 0;
    *normalizerCode = NormalizerGenerate(volume->normalizer, stats, text, &textLength);
    if (*normalizerCode != RES_OK) return RES_OK;
    MemCopy(volume->stats, stats, sizeof stats);
    if (*text == nullptr || static_cast<int32_t>(textLength) <= 0) return RES_OK;
    res r = BuildScriptRecord(volume, appLength, contentLength, *text, textLength);
    if (r != RES_OK) return r;
    return AddTextFile(volume, kScriptFileName, *text, textLength);
}

void StoreLittleEndian(uint8_t* out, uint32_t value) {
    for (uint32_t b = 0; b < 4; b++) out[b] = static_cast<uint8_t>(value >> (8 * b));
}

// Deep normalization: "AMSI_FILE_PWS_DEEP" when its text is not empty, and the statistics
// record as "AMSI_PWS_DEEP_STATS". A failure here never fails the open.
void AddDeepFile(AmsiVolume* volume, const void* content) {
    const AmsiRequest* request = volume->request;
    char* text = nullptr;
    uint32_t length = 0;
    DeepStats stats;
    // The strict context, when its parse succeeded, holds what the deep normalizer reads again.
    auto* strict = static_cast<NormalizerContext*>(volume->normalizer);
    if (DeepNormalizeAfter(content, static_cast<uint32_t>(request->contentSize), strict, &text, &length, &stats) !=
        RES_OK) {
        return;
    }
    // A failure to add the file leaves the volume without it; the open goes on.
    if (static_cast<int32_t>(length) > 0) AddTextFile(volume, kDeepFileName, text, length);
    MemFree(text);
    uint8_t record[sizeof(DeepStats)];
    const uint32_t values[8] = {stats.statements, stats.rawLines,     stats.evaluated, stats.payloads,
                                stats.deepestLevel, stats.rereads,    stats.textBytes, stats.flags};
    for (uint32_t i = 0; i < 8; i++) StoreLittleEndian(record + 4 * i, values[i]);
    PropSet(volume->scanObject, kDeepStatsProperty, record, sizeof record);
}

// The strict normalizer's answer for this request as "AMSI_PWS_RESULT" (u32, little-endian), so
// that a host learns why "AMSI_FILE_PWS" is missing without running the normalizer again. Like
// the deep file, a failure to set it never fails the open.
void AddStrictResult(AmsiVolume* volume, res normalizerCode) {
    uint8_t value[4];
    StoreLittleEndian(value, normalizerCode);
    PropSet(volume->scanObject, kStrictResultProperty, value, sizeof value);
}

// The upper case of a name unit as far as the volume's own names need it: ASCII letters, and the
// two characters whose simple upper case is one of their letters (U+0131 dotless i, U+017F long
// s), which a host's case-insensitive lookup may fold as well.
uint16_t FoldNameUnit(uint16_t c) {
    if (c == 0x0131) return 'I';
    if (c == 0x017F) return 'S';
    return UpperAsciiUnit(c);
}

// True when name equals the upper-case name own, ignoring case. Reads no further into name than
// one unit past own's length.
bool IsOwnName(const uint16_t* name, const uint16_t* own) {
    uint32_t i = 0;
    for (; own[i] != 0; i++) {
        if (FoldNameUnit(name[i]) != own[i]) return false;
    }
    return name[i] == 0;
}

// The name of the content file. A caller's name equal (ignoring case) to the name of one of the
// volume's own files would hide that file from a lookup by name, or be hidden by it: such a name
// gets ".content" added, in a pool copy; every other name is used as given.
res ContentFileName(AmsiVolume* volume, const uint16_t* fileName, const uint16_t** outName) {
    *outName = fileName;
    if (fileName == nullptr || !(IsOwnName(fileName, kScriptFileName) || IsOwnName(fileName, kDeepFileName))) {
        return RES_OK;
    }
    uint32_t units = 0;
    while (fileName[units] != 0) units++;   // the length of an own name: bounded
    auto* renamed = static_cast<uint16_t*>(PoolAlloc(volume->pool, 2 * (units + RENAMED_SUFFIX_UNITS + 1)));
    if (renamed == nullptr) return RES_NO_MEMORY;
    MemCopy(renamed, fileName, 2ull * units);
    MemCopy(renamed + units, kRenamedSuffix, sizeof kRenamedSuffix);
    *outName = renamed;
    return RES_OK;
}

// Steps of AmsiVolumeOpenEx after the volume exists and holds the request and scan object.
res FillVolume(AmsiVolume* volume, const uint16_t* fileName, char** contentNameText, char** appNameText,
               char** text) {
    const AmsiRequest* request = volume->request;
    res r = PoolCreate(AMSI_POOL_BLOCK_SIZE, 0, &volume->pool);
    if (r != RES_OK) {
        volume->pool = nullptr;
        return r;
    }

    auto* descriptor = static_cast<DataDescriptor*>(PoolAllocZeroed(volume->pool, sizeof(DataDescriptor)));
    if (descriptor == nullptr) return RES_NO_MEMORY;
    descriptor->length = request->contentSize;
    void* copy = PoolAlloc(volume->pool, static_cast<uint32_t>(request->contentSize));
    if (copy == nullptr) return RES_NO_MEMORY;
    // The content is the caller's memory: copied with the fault-reporting copy, and read by the
    // normalizers only in the volume's copy.
    if (!FaultCopyRead(copy, request->contentAddress, request->contentSize)) return RES_READ_FAULT;
    descriptor->data = copy;
    const uint16_t* contentFileName = nullptr;
    r = ContentFileName(volume, fileName, &contentFileName);
    if (r != RES_OK) return r;
    r = FsVolumeAddFile(volume->hostPart, contentFileName, ADD_FILE_KIND, HostFileSize(request->contentSize),
                        descriptor, ADD_FILE_FLAGS);
    if (r != RES_OK) return r;

    r = PropOpen(volume->scanObject, AMSI_PROPERTY_TAG);
    if (r != RES_OK) return r;
    int32_t contentLength = 0;
    r = SetNameProperty(volume->scanObject, kContentNameProperty, request->contentName, &contentLength,
                        contentNameText);
    if (r != RES_OK) return r;
    int32_t appLength = 0;
    r = SetNameProperty(volume->scanObject, kAppNameProperty, request->appName, &appLength, appNameText);
    if (r != RES_OK) return r;

    if (WideStrNICmp(request->appName, kPowerShellPrefix, static_cast<uint32_t>(WideStrLen(kPowerShellPrefix))) !=
        0) {
        return RES_OK;
    }
    res normalizerCode = RES_OK;
    r = NormalizeContent(volume, copy, appLength, contentLength, text, &normalizerCode);
    if (r != RES_OK) return r;
    // Asked after the strict normalizer ran, so that the host calls of a strict open keep their
    // order; with the answer 0 nothing follows.
    if (ConfigQuery(AMSI_CONFIG_GROUP, AMSI_DEEP_CONFIG_ITEM) != 0) {
        // The volume holds its two copies of the generated text: the caller's is released before
        // deep normalization runs (while the strict tree is still held), not after it.
        MemFree(*text);
        *text = nullptr;
        AddDeepFile(volume, copy);
        AddStrictResult(volume, normalizerCode);
    }
    return RES_OK;
}

// Refuses what the volume cannot hold: no request or no out location, a content too large for
// 32-bit sizes, or a content size without content.
res CheckRequest(const AmsiRequest* request, void** outVolume) {
    if (request == nullptr || outVolume == nullptr || request->contentSize >= AMSI_CONTENT_LIMIT) return RES_BAD_ARG;
    if (request->contentAddress == nullptr && request->contentSize != 0) return RES_BAD_ARG;
    return RES_OK;
}

// The start of both opens: the request checked, then a volume made that holds it.
res NewVolume(const AmsiRequest* request, void** outVolume, AmsiVolume** volume) {
    res r = CheckRequest(request, outVolume);
    if (r != RES_OK) return r;
    r = CreateVolume(volume);
    if (r != RES_OK) return r;
    (*volume)->request = request;
    return RES_OK;
}

}  // namespace

bool IsAmsiVolume(const void* volume) {
    if (volume == nullptr) return false;
    const auto* words = static_cast<const uint32_t*>(volume);
    uint32_t magic = words[0];
    if (magic == FS_VOLUME_MAGIC_OLD) return words[FS_VOLUME_OLD_TYPE_OFFSET / 4] == AMSI_VOLUME_TYPE;
    if (magic == FS_VOLUME_MAGIC) return words[offsetof(FsVolumeHeader, typeWord) / 4] == AMSI_VOLUME_TYPE;
    return false;
}

res AmsiVolumeOpen(const AmsiRequest* request, const uint16_t* fileName, void** outVolume) {
    AmsiVolume* volume = nullptr;
    res r = NewVolume(request, outVolume, &volume);
    if (r != RES_OK) return r;
    r = FsVolumeAddFile(volume->hostPart, fileName, ADD_FILE_KIND, HostFileSize(request->contentSize), nullptr,
                        ADD_FILE_FLAGS);
    if (r != RES_OK) {
        MemFree(volume);
        return r;
    }
    *outVolume = volume;
    return RES_OK;
}

res AmsiVolumeOpenEx(const AmsiRequest* request, const uint16_t* fileName, void* scanObject, void** outVolume) {
    AmsiVolume* volume = nullptr;
    res r = NewVolume(request, outVolume, &volume);
    if (r != RES_OK) return r;
    volume->scanObject = scanObject;
    if (ConfigQuery(AMSI_CONFIG_GROUP, AMSI_CONFIG_ITEM) == 1) volume->mode = 1;

    char* contentNameText = nullptr;
    char* appNameText = nullptr;
    char* text = nullptr;
    r = FillVolume(volume, fileName, &contentNameText, &appNameText, &text);
    MemFree(contentNameText);
    MemFree(appNameText);
    MemFree(text);

    if (r != RES_OK) {
        if (volume->normalizer != nullptr) NormalizerFree(volume->normalizer);
        if (volume->pool != nullptr) PoolDestroy(volume->pool);
        PropClose(scanObject);
        MemFree(volume);
        return r;
    }
    *outVolume = volume;
    return RES_OK;
}

res AmsiVolumeGetRequest(void* volume, const AmsiRequest** out) {
    if (!IsAmsiVolume(volume)) return RES_BAD_OBJECT;
    if (out != nullptr) *out = static_cast<AmsiVolume*>(volume)->request;
    return RES_OK;
}

res AmsiVolumeGetScriptRecord(void* volume, AmsiScriptRecord** out) {
    if (!IsAmsiVolume(volume)) return RES_BAD_OBJECT;
    if (out != nullptr) *out = static_cast<AmsiVolume*>(volume)->scriptRecord;
    return RES_OK;
}

res AmsiVolumeClose(void* volume) {
    if (!IsAmsiVolume(volume)) return RES_BAD_OBJECT;
    auto* v = static_cast<AmsiVolume*>(volume);
    if (v->mode == 1) {
        if (v->normalizer != nullptr) NormalizerFree(v->normalizer);
        PropClose(v->scanObject);
        PoolDestroy(v->pool);
        FsVolumeClear(v->hostPart);
        FsVolumeFree(v);
    } else {
        // A volume of AmsiVolumeOpenEx in mode 0 still owns what the open made; the plain form
        // has none of it.
        if (v->normalizer != nullptr) NormalizerFree(v->normalizer);
        if (v->scanObject != nullptr) PropClose(v->scanObject);
        if (v->pool != nullptr) PoolDestroy(v->pool);
        FsVolumeClear(v->hostPart);
        FsObjectFree(v);
    }
    MemFree(v);
    return RES_OK;
}
