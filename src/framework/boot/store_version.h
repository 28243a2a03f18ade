#pragma once

#include <string_view>

namespace kiru {

// Compares with the first "version" field of the store's record. Only as many parts count as both versions
// have, each worth ten of the next. False when the record holds no such version.
bool IsNewerThanStore(std::string_view installedVersion, std::string_view storeRecord);

}  // namespace kiru
