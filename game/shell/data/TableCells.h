#pragma once

#include <string_view>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/foundation/datastructure/StringIntPair.h"
#include "platform/reflection/FieldDescriptor.h"

// The stored forms of the framework's cell types inside table rows: class
// records named as the framework names them.
namespace LumEngine::datastructure {

inline constexpr std::string_view kFoundationLibrary = "lum_foundation";

LUM_RECORD(LocalizationKey, LocalizationKey::fullName, kFoundationLibrary, key)
LUM_RECORD(StringIntPair, StringIntPair::fullName, kFoundationLibrary, key, value)

}  // namespace LumEngine::datastructure
