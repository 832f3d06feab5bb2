// The AMSI content volume: one scan request presented to the host's file-system framework as a
// volume named "AMSIFS" holding the content (and, for PowerShell, the normalized script).
#pragma once

#include "module/module.h"

constexpr uint32_t AMSI_VOLUME_TYPE = 231;
constexpr uint32_t AMSI_POOL_BLOCK_SIZE = 512;
constexpr uint32_t AMSI_PROPERTY_TAG = 0x09000017;
constexpr uint32_t AMSI_CONFIG_GROUP = 39;
constexpr uint32_t AMSI_CONFIG_ITEM = 2;
constexpr uint32_t AMSI_STATS_COUNT = 9;
constexpr uint32_t AMSI_QUERY_FIRST = 1300;
// Contents of this size or more do not fit the host's signed 32-bit file sizes.
constexpr uint64_t AMSI_CONTENT_LIMIT = 0x80000000ull;

// Offset of the type word in the older (magic 118) volume header.
constexpr size_t FS_VOLUME_OLD_TYPE_OFFSET = 16;

struct AmsiVolume {
    FsVolumeHeader header;                     // magic 246 (or 118), type word 231
    uint8_t hostPart[FS_VOLUME_PART_SIZE];     // the host's volume part
    const AmsiRequest* request;
    AmsiScriptRecord* scriptRecord;            // null until "AMSI_FILE_PWS" exists
    void* pool;                                // null in the plain form
    uint32_t mode;                             // 1: files come from the pool copies
    uint32_t reserved0;
    void* normalizer;                          // null unless the parse succeeded
    uint32_t stats[AMSI_STATS_COUNT];
    uint32_t reserved1;
    void* scanObject;                          // null in the plain form
};
static_assert(sizeof(AmsiVolume) == 240);
static_assert(offsetof(AmsiVolume, header) == 0);
static_assert(offsetof(AmsiVolume, hostPart) == FS_VOLUME_PART_OFFSET);
static_assert(offsetof(AmsiVolume, hostPart) + sizeof(AmsiVolume::hostPart) == 152);
static_assert(offsetof(AmsiVolume, request) == 152);
static_assert(offsetof(AmsiVolume, scriptRecord) == 160);
static_assert(offsetof(AmsiVolume, pool) == 168);
static_assert(offsetof(AmsiVolume, mode) == 176);
static_assert(offsetof(AmsiVolume, normalizer) == 184);
static_assert(offsetof(AmsiVolume, stats) == 192);
static_assert(offsetof(AmsiVolume, stats) + sizeof(AmsiVolume::stats) == 228);
static_assert(offsetof(AmsiVolume, scanObject) == 232);
static_assert(offsetof(FsVolumeHeader, zeroWord) == 36);

static_assert(offsetof(AmsiScriptRecord, magic) == 0);
static_assert(offsetof(AmsiScriptRecord, zero) == 4);
static_assert(offsetof(AmsiScriptRecord, requestValue1) == 8);
static_assert(offsetof(AmsiScriptRecord, appName) == 16);
static_assert(offsetof(AmsiScriptRecord, contentName) == 24);
static_assert(offsetof(AmsiScriptRecord, reserved) == 56);
static_assert(offsetof(AmsiRequest, requestValue1) == 8);
static_assert(offsetof(DataDescriptor, data) == 0);
static_assert(HOST_HANDLE_CHECK_OFFSET == 3016 && HOST_HANDLE_VOLUME_OFFSET == 3032);

// True when volume is an AmsiVolume: (magic 246, type word at 32) or (magic 118, type word at
// 16) equal to 231.
bool IsAmsiVolume(const void* volume);

// The operation tables registered with FsVolumeInit; the slots named below, the others null.
extern const VolumeOps kAmsiVolumeOps;
extern const HandleOps kAmsiHandleOps;

// VolumeOps operations.
res AmsiVolumeClose(void* volume);
res AmsiVolumeOpenFile(void* volume, const uint16_t* name, uint32_t openFlags, void** outFile);
res AmsiVolumeCloseFile(void* volume, void* file);
res AmsiVolumeQuery(void* volume, void* argument, void* unused, void** out);
res AmsiVolumeCall(void* volume, void* a1, void* a2, void* a3);
// HandleOps queryInfo: statistics queries 1300..1308.
res AmsiHandleQueryInfo(void* handle, uint32_t query, uint32_t* out);
