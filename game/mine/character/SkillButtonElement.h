#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/state/StateControl.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

// Whether a character's skill button can be pressed or its skill runs.
LUM_ENUM(SkillButtonState, std::int32_t, skillButton = 0, activated = 1)

// The skill button of a character's slot: the button, its icon showing the
// skill type T as its state (both under "skillButton") and the countdown of
// the running skill or its cool-down (under "timer"). Main thread only.
template <class T>
class SkillButtonElement : public LumHost::UI::StateControl<SkillButtonState> {
public:
    using Action = LumHost::UI::ButtonElement::Action;

    // A button in state `skillButton` with its parts mounted.
    [[nodiscard]] static std::shared_ptr<SkillButtonElement> create() {
        auto element = std::make_shared<SkillButtonElement>();
        (void)LumEngine::observable::Observable::attachSubMap(element, element->skillBtn, std::string("skillButton"));
        (void)LumEngine::observable::Observable::attachSubMap(element, element->skillBtnIcon, std::string("skillButton"));
        (void)LumEngine::observable::Observable::attachSubMap(element, element->timer, std::string("timer"));
        element->timer->setTimerFormatter(formatter());
        return element;
    }

    SkillButtonElement() : StateControl(SkillButtonState::skillButton) {}

    const std::shared_ptr<LumHost::UI::ButtonElement> skillBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::StateControl<T>> skillBtnIcon = LumHost::UI::StateControl<T>::create();
    const std::shared_ptr<LumHost::UI::CountdownTimer> timer = LumHost::UI::CountdownTimer::create();

    // The button's click.
    void setLeftClick(Action action) { skillBtn->setLeftClick(std::move(action)); }
    // Counts seconds down.
    void startTimer(double seconds) {
        *armed_ = true;
        timer->start(seconds);
    }
    // Runs action once when the countdown started next ends: every view
    // bound to the timer calls its end, and only the first call acts (later
    // calls of this callback, also after another countdown was started, do
    // nothing).
    void setTimerUpCallback(LumEngine::concurrent::Procedure<> action) {
        armed_ = std::make_shared<bool>(false);
        timer->setTimeUpCallback([armed = armed_, action = std::move(action)] {
            if (!*armed) return;
            *armed = false;
            action();
        });
    }
    // The icon of the skill type.
    void setSkillBtnIcon(const T& skillType) { skillBtnIcon->setCurrentState(skillType); }

    // "HhMmSs" from one hour left, "MmSs" from one minute, else "Ss".
    [[nodiscard]] static std::string formatOf(const Platform::TimeSpan& remaining) {
        if (remaining.totalHours() >= 1.0) return "HhMmSs";
        if (remaining.totalMinutes() >= 1.0) return "MmSs";
        return "Ss";
    }

private:
    // Whether the published end callback has yet to act; one per callback,
    // shared with it (the callback must not keep the element alive).
    std::shared_ptr<bool> armed_ = std::make_shared<bool>(false);

    // One formatter for every button of the type.
    [[nodiscard]] static const LumHost::UI::CountdownTimer::Formatter& formatter() {
        static const LumHost::UI::CountdownTimer::Formatter shared(&SkillButtonElement::formatOf);
        return shared;
    }
};

}  // namespace Brask::Quarvel
