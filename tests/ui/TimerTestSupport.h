#pragma once

#include <memory>
#include <string>

#include "framework/ui/scope/LumScope.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "tests/ui/UiFixture.h"

namespace UiTest {

// A panel whose scope follows one countdown model; frames of a quarter
// second (exact in binary), so that remaining times come out exact.
class TimerFixture : public UiFixture {
protected:
    static constexpr float kFrame = 0.25f;

    TimerFixture() {
        scope->setProperty(timer);
        timer->setTimeUpCallback([this] { ++timeUps; });
    }

    // An inactive child of the panel, to be set up and then activated.
    std::shared_ptr<Platform::SceneObject> inactiveChild(const std::string& name) {
        auto object = child(panel, name);
        object->setActive(false);
        return object;
    }

    void frames(int count) { engine.runFrames(count, kFrame); }

    std::shared_ptr<Platform::SceneObject> panel = Platform::SceneObject::create("Panel");
    std::shared_ptr<LumHost::UI::LumScope> scope = panel->addComponent<LumHost::UI::LumScope>();
    std::shared_ptr<LumHost::UI::CountdownTimer> timer = LumHost::UI::CountdownTimer::create();
    int timeUps = 0;
};

}  // namespace UiTest
