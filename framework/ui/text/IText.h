#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/Component.h"
#include "platform/Font.h"
#include "platform/SceneObject.h"

namespace LumHost::UI {

// One text widget as the per-language font switch sees it.
class IText {
public:
    virtual ~IText() = default;

    // Unique among live engine objects.
    [[nodiscard]] virtual std::int64_t id() const = 0;
    // The name of the widget's current font; empty without one.
    [[nodiscard]] virtual std::string fontName() const = 0;
    virtual void setFont(std::shared_ptr<Platform::Font> font) = 0;
    [[nodiscard]] virtual std::shared_ptr<Platform::SceneObject> sceneObject() const = 0;
    // The kind of widget: the key under which font settings are filed.
    [[nodiscard]] virtual std::type_index textType() const = 0;
    // Binds the view to a widget (it does not change the shown text).
    virtual void setText(std::shared_ptr<Platform::Component> component) = 0;

protected:
    IText() = default;
    IText(const IText&) = default;
    IText& operator=(const IText&) = default;
};

}  // namespace LumHost::UI
