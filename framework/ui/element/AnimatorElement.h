#pragma once

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

// The model of an animated widget: the state to play, triggers, parameters
// and speed; "animationEndCallback" runs the finish action.
class AnimatorElement : public UIElement {
public:
    // The value under "animatorParam".
    using Parameter = LumEngine::datastructure::Pair<std::string, Dynamic>;

    [[nodiscard]] static std::shared_ptr<AnimatorElement> create() { return std::make_shared<AnimatorElement>(); }

    void setAnimatorState(const std::string& state);
    void setTrigger(const std::string& triggerName);
    void setParameter(const std::string& name, const Dynamic& value);
    void setSpeed(float speed);
    void setFinishCallback(LumEngine::concurrent::Procedure<> action);

private:
    LumEngine::concurrent::Procedure<> finishAction;
};

}  // namespace LumHost::UI
