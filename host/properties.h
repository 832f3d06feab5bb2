// Properties of scan objects and the host's configuration values (properties.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "module/abi.h"

namespace host {

using PropertyValues = std::map<std::string, std::vector<uint8_t>>;
// The properties set on a scan object (kept after PropClose until ForgetProperties).
PropertyValues Properties(const void* object);
bool PropertySetOpen(const void* object);
void ForgetProperties(const void* object);

void SetConfig(uint32_t group, uint32_t item, uint32_t value);
void ClearConfig();
bool ConfigIsSet(uint32_t group, uint32_t item);   // set by SetConfig or a parsed setting
// "GROUP.ITEM=VALUE"; false when the text is malformed.
bool ParseConfigSetting(const std::string& text);
// Reads AMSISCAN_CONFIG ("39.2=1,39.3=0"); false when it is malformed.
bool LoadConfigFromEnvironment();

}  // namespace host

namespace host::svc {
res PropOpen(void* object, uint32_t tag);
res PropSet(void* object, const char* name, const void* value, uint32_t byteLength);
res PropClose(void* object);
uint32_t ConfigQuery(uint32_t group, uint32_t item);
}  // namespace host::svc
