// Property sets of scan objects, kept for reading back, and the host's configuration values.
#include <cstdlib>
#include <mutex>

#include "host/account.h"
#include "host/properties.h"

namespace host {
namespace {

struct PropertySet {
    bool open = false;
    uint32_t tag = 0;
    PropertyValues values;
};

// The sets, split by the object's address into shards with a lock each, so that requests of
// different threads seldom meet on a lock.
constexpr size_t kShardBits = 5;
struct alignas(64) Shard {
    std::mutex mutex;
    std::map<const void*, PropertySet> sets;
};
Shard g_shards[size_t{1} << kShardBits];

// The shard of an object, held locked.
struct Locked {
    explicit Locked(const void* object) : shard(Of(object)), guard(shard.mutex) {}
    static Shard& Of(const void* object) {
        uint64_t a = reinterpret_cast<uintptr_t>(object);
        a ^= a >> 29;
        a *= 0xbf58476d1ce4e5b9ull;
        return g_shards[a >> (64 - kShardBits)];
    }
    Shard& shard;
    std::lock_guard<std::mutex> guard;
};

std::mutex g_configMutex;
std::map<std::pair<uint32_t, uint32_t>, uint32_t> g_config;

// A decimal u32 without sign, blanks or surplus characters.
bool ParseNumber(const std::string& text, uint32_t* out) {
    if (text.empty() || text.size() > 10) return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > UINT32_MAX) return false;
    *out = static_cast<uint32_t>(value);
    return true;
}

struct Setting {
    uint32_t group, item, value;
};

bool ParseSetting(const std::string& text, Setting* out) {
    size_t dot = text.find('.');
    size_t equals = text.find('=');
    if (dot == std::string::npos || equals == std::string::npos || dot > equals) return false;
    return ParseNumber(text.substr(0, dot), &out->group) &&
           ParseNumber(text.substr(dot + 1, equals - dot - 1), &out->item) &&
           ParseNumber(text.substr(equals + 1), &out->value);
}

}  // namespace

PropertyValues Properties(const void* object) {
    Locked locked(object);
    auto& sets = locked.shard.sets;
    auto it = sets.find(object);
    return it != sets.end() ? it->second.values : PropertyValues{};
}

bool PropertySetOpen(const void* object) {
    Locked locked(object);
    auto& sets = locked.shard.sets;
    auto it = sets.find(object);
    return it != sets.end() && it->second.open;
}

void ForgetProperties(const void* object) {
    Locked locked(object);
    auto& sets = locked.shard.sets;
    auto it = sets.find(object);
    if (it == sets.end()) return;
    if (it->second.open) detail::CountObject(-1);
    sets.erase(it);
}

void SetConfig(uint32_t group, uint32_t item, uint32_t value) {
    std::lock_guard<std::mutex> guard(g_configMutex);
    g_config[{group, item}] = value;
}

bool ConfigIsSet(uint32_t group, uint32_t item) {
    std::lock_guard<std::mutex> guard(g_configMutex);
    return g_config.count({group, item}) != 0;
}

void ClearConfig() {
    std::lock_guard<std::mutex> guard(g_configMutex);
    g_config.clear();
}

bool ParseConfigSetting(const std::string& text) {
    Setting setting{};
    if (!ParseSetting(text, &setting)) return false;
    SetConfig(setting.group, setting.item, setting.value);
    return true;
}

bool LoadConfigFromEnvironment() {
    const char* text = std::getenv("AMSISCAN_CONFIG");
    if (text == nullptr) return true;
    // Every setting is checked before any is applied.
    std::vector<Setting> settings;
    std::string all(text);
    if (all.empty()) return true;
    for (size_t start = 0;;) {
        size_t comma = all.find(',', start);
        Setting setting{};
        if (!ParseSetting(all.substr(start, comma == std::string::npos ? std::string::npos : comma - start), &setting))
            return false;
        settings.push_back(setting);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    for (const Setting& s : settings) SetConfig(s.group, s.item, s.value);
    return true;
}

namespace svc {

res PropOpen(void* object, uint32_t tag) {
    if (object == nullptr) return RES_BAD_ARG;
    Locked locked(object);
    PropertySet& set = locked.shard.sets[object];
    // Opening an open set changes nothing; opening a closed one starts afresh, dropping the
    // values of an earlier scan of the same object.
    if (set.open) return RES_OK;
    set.open = true;
    set.tag = tag;
    set.values.clear();
    detail::CountObject(1);
    return RES_OK;
}

res PropSet(void* object, const char* name, const void* value, uint32_t byteLength) {
    if (object == nullptr || name == nullptr || (value == nullptr && byteLength != 0)) return RES_BAD_ARG;
    const auto* bytes = static_cast<const uint8_t*>(value);
    std::vector<uint8_t> copy(bytes, bytes + byteLength);   // made before the lock is taken
    Locked locked(object);
    auto& sets = locked.shard.sets;
    auto it = sets.find(object);
    if (it == sets.end() || !it->second.open) return RES_BAD_OBJECT;
    it->second.values[name] = std::move(copy);
    return RES_OK;
}

res PropClose(void* object) {
    Locked locked(object);
    auto& sets = locked.shard.sets;
    auto it = sets.find(object);
    if (it == sets.end() || !it->second.open) return RES_BAD_OBJECT;
    it->second.open = false;
    detail::CountObject(-1);
    return RES_OK;
}

uint32_t ConfigQuery(uint32_t group, uint32_t item) {
    std::lock_guard<std::mutex> guard(g_configMutex);
    auto it = g_config.find({group, item});
    return it != g_config.end() ? it->second : 0;
}

}  // namespace svc
}  // namespace host
