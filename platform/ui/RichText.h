#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Material.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// The engine's rich-text label: text (colour tags and all), a tint, a font
// asset and the font material it is drawn with. A material made for a font
// is named after it ("Roboto SDF Outline" belongs to "Roboto SDF"); an empty
// name or one with "_Default" is the font's own. Nothing is drawn.
class RichText : public Behaviour {
public:
    std::string text;
    Color color = Color::white();
    std::shared_ptr<Font> font;
    Material material;

    // A font brings its own default material.
    void setFont(std::shared_ptr<Font> newFont) {
        font = std::move(newFont);
        material = Material(font ? font->name() + "_Default" : std::string());
    }
};

LUM_RECORD(RichText, "Platform.RichText", "platform", text, color, font, material)

// A material stored as an asset of its own (font material variants).
class MaterialAsset final : public Asset {
    struct Key {
        explicit Key() = default;
    };

public:
    MaterialAsset(Key, Material material) : Asset(material.name()), material_(std::move(material)) {}

    [[nodiscard]] static std::shared_ptr<MaterialAsset> create(Material material) {
        return std::make_shared<MaterialAsset>(Key{}, std::move(material));
    }

    [[nodiscard]] const Material& material() const noexcept { return material_; }

private:
    Material material_;
};

}  // namespace Platform
