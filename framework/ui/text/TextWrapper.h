#pragma once

#include <memory>

#include "framework/ui/text/IText.h"
#include "platform/ui/Text.h"

namespace LumHost::UI {

// IText over the engine's plain text widget.
class TextWrapper final : public IText {
public:
    TextWrapper() = default;
    explicit TextWrapper(std::shared_ptr<Platform::Text> text) : text(std::move(text)) {}

    // These throw InvalidOperationException while no widget is bound.
    [[nodiscard]] std::int64_t id() const override { return widget().instanceId(); }
    [[nodiscard]] std::string fontName() const override {
        const auto& font = widget().font;
        return font ? font->name() : std::string();
    }
    void setFont(std::shared_ptr<Platform::Font> font) override { widget().font = std::move(font); }
    [[nodiscard]] std::shared_ptr<Platform::SceneObject> sceneObject() const override { return widget().sceneObject(); }
    [[nodiscard]] std::type_index textType() const override { return typeid(Platform::Text); }
    // Throws InvalidCastException for a component that is no plain text widget.
    void setText(std::shared_ptr<Platform::Component> component) override;

    [[nodiscard]] const std::shared_ptr<Platform::Text>& widgetOrNull() const noexcept { return text; }

private:
    [[nodiscard]] Platform::Text& widget() const;

    std::shared_ptr<Platform::Text> text;
};

}  // namespace LumHost::UI
