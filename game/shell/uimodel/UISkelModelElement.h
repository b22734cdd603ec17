#pragma once

#include <string>

#include "framework/ui/element/UIElement.h"

namespace Brask::Quarvel {

// The model of a skeletal-model spot: which model shows ("spineModelName",
// empty for none) and what it plays.
class UISkelModelElement final : public LumHost::UI::UIElement {
public:
    static constexpr const char* kModelName = "spineModelName";
    static constexpr const char* kLoopAnimation = "animationState";
    static constexpr const char* kOnceAnimation = "unloopAnimationState";

    [[nodiscard]] static std::shared_ptr<UISkelModelElement> create() { return std::make_shared<UISkelModelElement>(); }

    void setModel(const std::string& modelName) { set(kModelName, modelName); }
    void clearModel() { set(kModelName, std::string()); }
    void playAnimation(const std::string& animation, bool loop) { set(loop ? kLoopAnimation : kOnceAnimation, animation); }
};

}  // namespace Brask::Quarvel
