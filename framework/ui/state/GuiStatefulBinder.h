#pragma once

#include <memory>
#include <string>

#include "framework/ui/state/GuiStatefulBase.h"
#include "platform/SceneObject.h"

namespace LumHost::UI {

// Shows the children of its object whose names list the state (names
// separated by commas: "inactive, locked") and hides the others; a state no
// child lists hides them all. Children added later are not seen.
class GuiStatefulBinder : public GuiStatefulBase<std::shared_ptr<Platform::SceneObject>> {
protected:
    [[nodiscard]] StateDict generateStateDict() override;
    void doChangeState(const std::string& state) override;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiStatefulBinder>) {
    return describeBinder<GuiStatefulBinder>("LumHost.UI.GuiStatefulBinder");
}

}  // namespace LumHost::UI
