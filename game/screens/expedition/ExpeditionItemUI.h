#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/StateControl.h"
#include "game/profile/containers/ProfileContainers.h"
#include "game/profile/received/RewardItemUI.h"
#include "game/profile/records/ExpeditionRecord.h"

namespace Brask::Quarvel {

// One offered expedition (template UI/Expedition/expedition_item): its
// duration "timeNeeded", "start_btn" (starts it and shows the screen again),
// one empty line per reward in "expeditionRewardUIList" and the rarity in
// "titleController" and "textController". Main thread only.
class ExpeditionItemUI final : public LumHost::UI::UIElement {
public:
    explicit ExpeditionItemUI(RecordPtr<ExpeditionRecord> record);
    // Use create(): the item mounts its parts on itself.
    [[nodiscard]] static std::shared_ptr<ExpeditionItemUI> create(const RecordPtr<ExpeditionRecord>& record);

    // "25H0M0S" from whole hours (days counted in), "4M5S", "30S".
    [[nodiscard]] static std::string durationText(std::int32_t seconds);

    [[nodiscard]] const RecordPtr<ExpeditionRecord>& record() const noexcept { return record_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& startButton() const noexcept { return start_; }

private:
    RecordPtr<ExpeditionRecord> record_;
    std::shared_ptr<LumHost::UI::ButtonElement> start_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::UISequence<RewardItemUI>> rewards_ = LumHost::UI::UISequence<RewardItemUI>::create();
    std::shared_ptr<LumHost::UI::StateControl<ExpeditionRarity>> title_ =
        LumHost::UI::StateControl<ExpeditionRarity>::create();
    std::shared_ptr<LumHost::UI::StateControl<ExpeditionRarity>> text_ =
        LumHost::UI::StateControl<ExpeditionRarity>::create();
};

// `rewardCount` empty reward lines, as the running and offered views show them.
[[nodiscard]] std::vector<std::shared_ptr<RewardItemUI>> emptyRewardLines(std::int32_t rewardCount);

}  // namespace Brask::Quarvel
