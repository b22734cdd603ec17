#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/Vector4.h"

namespace Platform {

class Texture2D;

// A texture slot of a material: the texture (none when empty) with its
// tiling scale and offset.
struct TextureProperty {
    std::shared_ptr<Texture2D> texture;
    Vector2 scale = Vector2::one();
    Vector2 offset = Vector2::zero();

    friend bool operator==(const TextureProperty& a, const TextureProperty& b) = default;
};

// Shader parameters by name: floats, integers, colours, 4-vectors and texture
// slots, each kind in its own table (one name may be used by several kinds).
// A value type: renderers and images hold one, shared where they share it.
// The main colour is the colour parameter "_Color" (white when unset).
class Material {
public:
    static constexpr const char* kMainColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    [[nodiscard]] Color color() const { return getColor(kMainColor).value_or(Color::white()); }
    void setColor(Color color) { setColor(kMainColor, color); }

    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    [[nodiscard]] std::optional<float> getFloat(const std::string& name) const { return find(floats_, name); }
    void setInt(const std::string& name, std::int32_t value) { ints_[name] = value; }
    [[nodiscard]] std::optional<std::int32_t> getInt(const std::string& name) const { return find(ints_, name); }
    void setColor(const std::string& name, Color value) { colors_[name] = value; }
    [[nodiscard]] std::optional<Color> getColor(const std::string& name) const { return find(colors_, name); }
    void setVector(const std::string& name, Vector4 value) { vectors_[name] = value; }
    [[nodiscard]] std::optional<Vector4> getVector(const std::string& name) const { return find(vectors_, name); }

    // Adds the slot when missing; keeps its scale and offset.
    void setTexture(const std::string& name, std::shared_ptr<Texture2D> texture) {
        textures_[name].texture = std::move(texture);
    }
    // Whether the material has the texture slot (set or empty).
    [[nodiscard]] bool hasTexture(const std::string& name) const { return textures_.contains(name); }
    [[nodiscard]] std::optional<TextureProperty> getTextureProperty(const std::string& name) const {
        return find(textures_, name);
    }
    // Tiling of an existing slot; false (and no change) when there is no such slot.
    bool setTextureScale(const std::string& name, Vector2 scale) { return changeSlot(name, &TextureProperty::scale, scale); }
    bool setTextureOffset(const std::string& name, Vector2 offset) {
        return changeSlot(name, &TextureProperty::offset, offset);
    }

    friend bool operator==(const Material& a, const Material& b) = default;

private:
    template <class Map>
    static std::optional<typename Map::mapped_type> find(const Map& map, const std::string& name) {
        const auto at = map.find(name);
        return at == map.end() ? std::nullopt : std::optional<typename Map::mapped_type>(at->second);
    }
    bool changeSlot(const std::string& name, Vector2 TextureProperty::*member, Vector2 value) {
        const auto at = textures_.find(name);
        if (at == textures_.end()) return false;
        at->second.*member = value;
        return true;
    }

    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::int32_t> ints_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, TextureProperty> textures_;
};

}  // namespace Platform
