#pragma once

#include <utility>

#include "platform/Component.h"
#include "platform/Material.h"

namespace Platform {

// What makes an object visible. The headless stand-in draws nothing; it
// keeps the material so that callers and tests can read what would be drawn.
class Renderer : public Component {
public:
    [[nodiscard]] Material& material() noexcept { return material_; }
    [[nodiscard]] const Material& material() const noexcept { return material_; }
    void setMaterial(Material material) { material_ = std::move(material); }

private:
    Material material_;
};

}  // namespace Platform
