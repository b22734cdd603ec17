#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/modes/invasion/InvasionRecords.h"
#include "game/modes/invasion/InvasionUIStates.h"
#include "game/shell/uimodel/UISkelModelElement.h"

namespace Brask::Quarvel {

// One region entry of the invasion screen's lists (template
// UI/Invasion/invasion_region_item), made from a region record: "state"
// (`Inactive` without an invasion, else `Cleared` or `Active`), "bossIcon"
// (a heavy region not yet cleared), the first assigned tower's model
// "agent" (attacking, idle once cleared), and the item's own click, which
// opens the region's detail. "animatorPlay" starts the token fly-in.
// Main thread only.
class RegionItemUI final : public LumHost::UI::StateControl<RegionUIState> {
public:
    static constexpr const char* animatorPlayLabel = "animatorPlay";

    explicit RegionItemUI(const RegionRecord& record);
    // Use create(): the item mounts its parts on itself.
    [[nodiscard]] static std::shared_ptr<RegionItemUI> create(const RegionRecord& record);

    [[nodiscard]] std::int32_t regionIndex() const noexcept { return regionIndex_; }
    void OnRegionClicked();
    // "animatorPlay" := true.
    void PlayTokenAnimation();

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& regionButton() const noexcept {
        return regionButton_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& bossIcon() const noexcept { return bossIcon_; }
    [[nodiscard]] const std::shared_ptr<UISkelModelElement>& agent() const noexcept { return agent_; }

private:
    void mount(const std::shared_ptr<RegionItemUI>& self, const RegionRecord& record);

    std::int32_t regionIndex_ = 0;
    // Its click keys are the item's own.
    std::shared_ptr<LumHost::UI::ButtonElement> regionButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::UIElement> bossIcon_ = LumHost::UI::UIElement::create();
    std::shared_ptr<UISkelModelElement> agent_ = UISkelModelElement::create();
};

}  // namespace Brask::Quarvel
