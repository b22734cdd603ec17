#pragma once

#include <cstdint>
#include <utility>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// Per-renderer overrides of its material's parameters: a material's
// parameter tables, set on one renderer without changing the shared material.
using MaterialPropertyBlock = Material;

// What makes an object visible. The headless stand-in draws nothing; it
// keeps the material, the property block and the draw order so that callers
// and tests can read what would be drawn.
class Renderer : public Component {
public:
    // Higher orders draw in front of lower ones.
    std::int32_t sortingOrder = 0;
    bool enabled = true;

    [[nodiscard]] Material& material() noexcept { return material_; }
    [[nodiscard]] const Material& material() const noexcept { return material_; }
    void setMaterial(Material material) { material_ = std::move(material); }

    // Copies the renderer's block into block (empty when none was set).
    void getPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    void setPropertyBlock(MaterialPropertyBlock block) { propertyBlock_ = std::move(block); }
    [[nodiscard]] const MaterialPropertyBlock& propertyBlock() const noexcept { return propertyBlock_; }

    // A parameter as drawn: the property block's value, else the material's.
    [[nodiscard]] std::optional<float> drawnFloat(const std::string& name) const {
        if (auto value = propertyBlock_.getFloat(name)) return value;
        return material_.getFloat(name);
    }

private:
    Material material_;
    MaterialPropertyBlock propertyBlock_;
};

LUM_RECORD(Renderer, "Platform.Renderer", "platform", sortingOrder, enabled)

}  // namespace Platform
