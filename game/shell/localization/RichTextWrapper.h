#pragma once

#include <memory>
#include <string>

#include "framework/ui/text/IText.h"
#include "platform/ui/RichText.h"

namespace Brask::Quarvel {

// The font switch's view of a rich-text label. A new font keeps the label's
// material variant: "Roboto SDF Outline" on font "Roboto SDF" becomes
// "Noto SDF Outline" for font "Noto SDF", loaded once per run from
// "Font/" + its name (a failed load leaves the former material, logged).
class RichTextWrapper final : public LumHost::UI::IText {
public:
    RichTextWrapper() = default;
    explicit RichTextWrapper(std::shared_ptr<Platform::RichText> label) : text(std::move(label)) {}

    // These throw InvalidOperationException while no label is bound.
    [[nodiscard]] std::int64_t id() const override { return label().instanceId(); }
    [[nodiscard]] std::string fontName() const override;
    void setFont(std::shared_ptr<Platform::Font> font) override;
    [[nodiscard]] std::shared_ptr<Platform::SceneObject> sceneObject() const override { return label().sceneObject(); }
    [[nodiscard]] std::type_index textType() const override { return typeid(Platform::RichText); }
    // Throws InvalidCastException for a component that is no rich-text label.
    void setText(std::shared_ptr<Platform::Component> component) override;

    std::shared_ptr<Platform::RichText> text;

private:
    [[nodiscard]] Platform::RichText& label() const;
};

}  // namespace Brask::Quarvel
