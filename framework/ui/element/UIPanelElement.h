#pragma once

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/observable/PropertyMap.h"
#include "framework/ui/scope/OnElementCallback.h"

namespace LumHost::UI {

// The model of one screen panel: its widgets are mounted into it under their
// names. Hidden ("enable" false) from the start until `showPanel`.
class UIPanelElement : public LumEngine::observable::MutablePropertyMap {
public:
    UIPanelElement();

    [[nodiscard]] static std::shared_ptr<UIPanelElement> create() { return std::make_shared<UIPanelElement>(); }

    // Called with the value after every write of `enabled`, when set.
    LumEngine::concurrent::Procedure<bool> onEnable;

    virtual void showPanel() { setEnabled(true); }
    virtual void hidePanel() { setEnabled(false); }

    [[nodiscard]] bool enabled() const;
    void setEnabled(bool value);
    void setCallback(const std::string& key, OnElementCallback callback) { set(key, boxCallback(std::move(callback))); }
};

}  // namespace LumHost::UI
