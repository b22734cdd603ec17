#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>

#include "framework/foundation/datastructure/Pair.h"
#include "framework/ui/element/TextureElement.h"
#include "platform/Vector2.h"

namespace LumHost::UI {

// The model of a widget with material parameters and texture tiling.
class MaterialElement : public TextureElement {
public:
    // The value under "materialParameter": one dictionary, the same object
    // every time, that the element changes in place.
    using Parameters = tsl::ordered_map<std::string, Dynamic>;
    // The value under "textureTiling" and "textureOffset".
    using Tiling = LumEngine::datastructure::Pair<std::string, Platform::Vector2>;

    MaterialElement() : parameterMap(std::make_shared<Parameters>()) {}

    [[nodiscard]] static std::shared_ptr<MaterialElement> create() { return std::make_shared<MaterialElement>(); }

    void setParameter(const std::string& name, const Dynamic& value);
    void setTilingScale(const std::string& propertyName, Platform::Vector2 scale);
    void setTilingOffset(const std::string& propertyName, Platform::Vector2 offset);

private:
    std::shared_ptr<Parameters> parameterMap;
};

}  // namespace LumHost::UI
