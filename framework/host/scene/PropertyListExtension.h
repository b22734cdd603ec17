#pragma once

#include <string>

#include "framework/foundation/datastructure/PropertyList.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace LumHost {

// Vectors stored in property lists as "x;y" or "x;y;z" (invariant floats;
// extra parts ignored). Anything missing or unreadable gives the default,
// silently.
struct PropertyListExtension {
    [[nodiscard]] static Platform::Vector2 getVector2(LumEngine::datastructure::PropertyList& propertyList,
                                                      const std::string& key, Platform::Vector2 defaultValue);
    [[nodiscard]] static Platform::Vector3 getVector3(LumEngine::datastructure::PropertyList& propertyList,
                                                      const std::string& key, Platform::Vector3 defaultValue);
};

}  // namespace LumHost
