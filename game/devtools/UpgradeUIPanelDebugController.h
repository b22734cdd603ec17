#pragma once

#include <memory>
#include <string>

#include "framework/ui/element/TweenElement.h"
#include "framework/ui/element/UIElement.h"
#include "platform/GuiBehaviour.h"

namespace Brask::Quarvel {

// Checks the upgrade panel's gain-money tween: binds a model of its own to
// the panel of its scene object and offers one button, "Play Gain Money
// Tween", that shows the tween element "ani_gain_cash" and plays its three
// tweens; each move's first half chains its second, the gain's end hides
// the element. Main thread only.
class UpgradeUIPanelDebugController final : public Platform::GuiBehaviour {
public:
    static constexpr const char* kCaption = "Play Gain Money Tween";

    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& map() const noexcept { return map_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::TweenElement>& tween() const noexcept { return tween_; }
    // The view's animation event at the end of the gain.
    void onGainRewardAnimEnd();

protected:
    void awake() override;
    void onGUI() override;

private:
    void onTweenEnd(const std::string& tweenID);

    std::shared_ptr<LumHost::UI::UIElement> map_ = std::make_shared<LumHost::UI::UIElement>();
    std::shared_ptr<LumHost::UI::TweenElement> tween_ = LumHost::UI::TweenElement::create();
};

}  // namespace Brask::Quarvel
