#pragma once

#include <memory>
#include <string>

#include "framework/foundation/Dynamic.h"
#include "framework/observable/Map.h"
#include "framework/observable/MutableMap.h"

namespace LumEngine::observable {

// The models the UI binding shows: maps from property names to dynamic values.
using PropertyMap = Map<std::string, Dynamic>;
using PropertyMapPtr = std::shared_ptr<PropertyMap>;
using MutablePropertyMap = MutableMap<std::string, Dynamic>;
using MutablePropertyMapPtr = std::shared_ptr<MutablePropertyMap>;

}  // namespace LumEngine::observable
