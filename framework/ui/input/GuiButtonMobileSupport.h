#pragma once

#include <limits>
#include <memory>

#include "framework/ui/scope/BehaviourScope.h"
#include "platform/Behaviour.h"
#include "platform/ui/PointerEventData.h"

namespace LumHost::UI {

// On phones, turns a touch held on a button for more than a second into a
// hover report ("hoverCallback" true, once per press) and reports false at
// every release; a release after such a hold does not click. Driven by its
// button binder, not by the event system; its per-frame update runs only
// between a press and its report or release.
class GuiButtonMobileSupport : public Platform::Behaviour {
public:
    static constexpr float longPressTime = 1.0f;

    std::shared_ptr<BehaviourScope> myScope;
    // Game time of the press in progress; infinite at rest.
    float pointerDownTime = std::numeric_limits<float>::infinity();

    void setScope(std::shared_ptr<BehaviourScope> scope) { myScope = std::move(scope); }
    void pointerDown();
    void pointerUp(Platform::PointerEventData& eventData);
    // Whether the press is older than longPressTime.
    [[nodiscard]] bool isLongPress() const;

protected:
    void awake() override;
    void update() override;

private:
    void reportHover(bool hovering);
};

}  // namespace LumHost::UI
