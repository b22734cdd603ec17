#pragma once

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

// The model of tweens on a widget: which to play or reset, and who hears
// that one finished (with its id).
class TweenElement : public UIElement {
public:
    [[nodiscard]] static std::shared_ptr<TweenElement> create() { return std::make_shared<TweenElement>(); }

    void startTween(const std::string& tweenID) { set(BinderProperty::playTweenProperty, tweenID); }
    void resetTween(const std::string& tweenID) { set(BinderProperty::playTweenResetProperty, tweenID); }
    void setTweenFinishCallback(LumEngine::concurrent::Procedure<const std::string&> callback) {
        setCallback(BinderProperty::tweenFinishCBProperty,
                    [callback = std::move(callback)](const Dynamic&, const std::vector<Dynamic>& arguments) {
                        callback(argumentAt(arguments, 0).as<std::string>());
                    });
    }
};

}  // namespace LumHost::UI
