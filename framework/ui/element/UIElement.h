#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/observable/PropertyMap.h"
#include "framework/ui/scope/OnElementCallback.h"

namespace LumHost::UI {

// The model of one widget: a property map under the keys of BinderProperty,
// mounted by its panel under a name. Visible ("enable" true) from the start.
// Every write notifies, also of an equal value.
class UIElement : public LumEngine::observable::MutablePropertyMap {
public:
    UIElement();

    [[nodiscard]] static std::shared_ptr<UIElement> create() { return std::make_shared<UIElement>(); }

    std::string elementId;

    [[nodiscard]] std::int32_t initSize() const override { return 1; }

    // Writes value under propertyName.
    virtual void setProperty(const std::string& propertyName, Dynamic value) { set(propertyName, std::move(value)); }
    // "enable", which the constructor writes.
    [[nodiscard]] virtual bool enabled() const;
    virtual void setEnabled(bool value);
    // Stores callback under key.
    void setCallback(const std::string& key, OnElementCallback callback) { set(key, boxCallback(std::move(callback))); }
};

}  // namespace LumHost::UI
