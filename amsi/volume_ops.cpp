// The operation tables of an AMSI content volume: file opens over the volume's data, the two
// operations handed back to the host, and the statistics queries.
#include "amsi/volume.h"
#include "memfs/buffer_file.h"

const VolumeOps kAmsiVolumeOps = {
    .close = &AmsiVolumeClose,
    .openFile = &AmsiVolumeOpenFile,
    .closeFile = &AmsiVolumeCloseFile,
    .query = &AmsiVolumeQuery,
    .call = &AmsiVolumeCall,
};

const HandleOps kAmsiHandleOps = {
    .queryInfo = &AmsiHandleQueryInfo,
};

res AmsiVolumeOpenFile(void* volume, const uint16_t* name, uint32_t openFlags, void** outFile) {
    // The framework only calls this on its own volumes; a foreign object is refused rather
    // than read as one.
    if (!IsAmsiVolume(volume)) return RES_BAD_OBJECT;
    auto* v = static_cast<AmsiVolume*>(volume);
    void* data;
    uint64_t length;
    if (v->mode == 1) {
        DataDescriptor* descriptor = nullptr;
        res r = FsVolumeFindFile(v->hostPart, name, 0, 0, &descriptor);
        if (r != RES_OK) return r;
        data = descriptor->data;
        length = descriptor->length;
    } else {
        // Mode 0 shows the request's own content under whatever name is asked for.
        data = const_cast<void*>(v->request->contentAddress);
        length = v->request->contentSize;
    }
    auto size = static_cast<uint32_t>(length);
    return BufferFileOpen(name, data, size, size, size, openFlags, outFile);
}

res AmsiVolumeCloseFile(void*, void* file) { return BufferFileClose(file); }

res AmsiVolumeQuery(void* volume, void* argument, void*, void** out) {
    if (!IsAmsiVolume(volume)) {
        *out = nullptr;
        return RES_BAD_OBJECT;
    }
    res r = FsVolumeDelegate(static_cast<AmsiVolume*>(volume)->hostPart, argument, out);
    if (r != RES_OK) {
        *out = nullptr;
        return r;
    }
    return RES_OK;
}

res AmsiVolumeCall(void* volume, void* a1, void* a2, void* a3) {
    if (!IsAmsiVolume(volume)) return RES_BAD_OBJECT;
    return FsHandleDelegate(a1, a2, a3);
}

res AmsiHandleQueryInfo(void* handle, uint32_t query, uint32_t* out) {
    if (handle == nullptr) return RES_BAD_OBJECT;
    const auto* bytes = static_cast<const uint8_t*>(handle);
    if (*reinterpret_cast<const uint32_t*>(bytes) != HOST_HANDLE_MAGIC) return RES_BAD_OBJECT;
    if (*reinterpret_cast<const uint32_t*>(bytes + HOST_HANDLE_CHECK_OFFSET) != HOST_HANDLE_CHECK) {
        return RES_BAD_OBJECT;
    }
    void* volume = *reinterpret_cast<void* const*>(bytes + HOST_HANDLE_VOLUME_OFFSET);
    if (!IsAmsiVolume(volume)) return RES_BAD_OBJECT;
    uint32_t index = query - AMSI_QUERY_FIRST;
    if (index >= AMSI_STATS_COUNT) return RES_BAD_QUERY;
    *out = static_cast<AmsiVolume*>(volume)->stats[index];
    return RES_OK;
}
