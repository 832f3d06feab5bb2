// The host's lists (ListCreate ... ListDestroy): arrays of pointers in blocks of the threads'
// block caches, counted in the account.
#include <cstring>

#include "host/account.h"
#include "host/account_internal.h"
#include "host/block_cache.h"
#include "host/lists.h"

namespace host {
namespace {

using namespace detail;

// The first kListInline items live in the list's header (64 bytes with six: a short
// statement's token list fits); a longer list moves them to an array whose capacity fills its
// block.
constexpr uint32_t kListInline = 6;
struct List {
    void** items;
    uint32_t count;
    uint32_t capacity;
    void* inlineItems[kListInline];
};
static_assert(sizeof(List) == 64);
constexpr res kListIndexPastEnd = 0x22100019;

}  // namespace

namespace svc {

res ListCreate(void** outList) {
    if (outList == nullptr) return RES_BAD_ARG;
    if (InjectFailure(FAULT_LIST_CREATE)) return RES_NO_MEMORY;
    ThreadAccount* slot = Slot();
    auto* list = static_cast<List*>(TakeBlock(CacheOf(slot), sizeof(List)));
    if (list == nullptr) return RES_NO_MEMORY;
    list->items = list->inlineItems;
    list->count = 0;
    list->capacity = kListInline;
    Count(slot, &ThreadAccount::lists, 1);
    *outList = list;
    return RES_OK;
}

namespace {
// Moves a full list's items to an array of at least twice the room (out of line, as above).
[[gnu::noinline]] res GrowList(List* list) {
    if (list->capacity >= (UINT32_MAX >> 1)) return RES_NO_MEMORY;
    BlockCache* cache = CacheOf(Slot());
    const size_t bytes = ClassOf(size_t{list->capacity} * 2 * sizeof(void*)).size;
    auto* items = static_cast<void**>(TakeBlock(cache, bytes));
    if (items == nullptr) return RES_NO_MEMORY;
    std::memcpy(items, list->items, list->count * sizeof(void*));
    if (list->items != list->inlineItems) GiveBlock(cache, list->items, list->capacity * sizeof(void*));
    list->items = items;
    list->capacity = static_cast<uint32_t>(bytes / sizeof(void*));
    return RES_OK;
}
}  // namespace

res ListAppend(void* handle, void* element) {
    auto* list = static_cast<List*>(handle);
    if (list == nullptr) return RES_BAD_ARG;
    if (InjectFailure(FAULT_LIST_APPEND)) return RES_NO_MEMORY;
    if (list->count == list->capacity) [[unlikely]] {
        if (res r = GrowList(list); r != RES_OK) return r;
    }
    list->items[list->count++] = element;
    return RES_OK;
}

res ListRemove(void* handle, uint32_t index) {
    auto* list = static_cast<List*>(handle);
    if (list == nullptr) return RES_BAD_ARG;
    if (index >= list->count) return kListIndexPastEnd;
    std::memmove(list->items + index, list->items + index + 1, (list->count - index - 1) * sizeof(void*));
    --list->count;
    return RES_OK;
}

res ListCount(void* handle, uint32_t* outCount) {
    auto* list = static_cast<List*>(handle);
    if (list == nullptr || outCount == nullptr) return RES_BAD_ARG;
    *outCount = list->count;
    return RES_OK;
}

res ListGet(void* handle, uint32_t index, void** outElement) {
    auto* list = static_cast<List*>(handle);
    if (list == nullptr || outElement == nullptr) return RES_BAD_ARG;
    if (index >= list->count) return kListIndexPastEnd;
    *outElement = list->items[index];
    return RES_OK;
}

void ListDestroy(void* handle, uint32_t /*flags*/) {
    auto* list = static_cast<List*>(handle);
    if (list == nullptr) return;
    ThreadAccount* slot = Slot();
    BlockCache* cache = CacheOf(slot);
    if (list->items != list->inlineItems) GiveBlock(cache, list->items, list->capacity * sizeof(void*));
    GiveBlock(cache, list, sizeof(List));
    Count(slot, &ThreadAccount::lists, -1);
}

}  // namespace svc
}  // namespace host
