#pragma once

#include <memory>
#include <optional>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/StateControl.h"
#include "game/modes/bounty/BountyMissionRecord.h"
#include "game/profile/received/RewardItemUI.h"
#include "game/shell/localization/LocalizationController.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// One offered bounty mission (template UI/BountyMission/bounty_mission_item):
// its enemy "monsterSprite", the title plate "titleImage" (boss or monster)
// with "title", "actualDifficulty", "monsterName", the displayed strength
// "difficultyValue", one line per reward in "rewardList" and "start_btn",
// which spends a ticket on the towers picked for it (or offers an ad for a
// ticket when none is held). A record the table no longer has shows an
// empty card whose start does nothing. Main thread only.
class BountyMissionItemUI final : public LumHost::UI::UIElement, public ILocalizationTrigger {
public:
    static constexpr const char* titleLabel = "title";
    static constexpr const char* monsterNameLabel = "monsterName";
    static constexpr const char* actualDifficultyLabel = "actualDifficulty";
    static constexpr const char* difficultyValue = "difficultyValue";

    explicit BountyMissionItemUI(const BountyMissionRecord& record);
    // Use create(): the card mounts its parts on itself and registers for
    // language changes.
    [[nodiscard]] static std::shared_ptr<BountyMissionItemUI> create(const BountyMissionRecord& record);

    // "difficultyValue" from the strength at the mission's rarity: × 1.3 for
    // hard, × 0.7 for easy (as single-precision factors), the integer part.
    void CalculatePowerLevel();
    void LocalizeText() override;
    void onClickStartButton();

    // The strength as the card shows it, before the integer part is taken.
    [[nodiscard]] static BigIntFloat displayedStrength(const BigIntFloat& strength, BountyMissionDifficulty difficulty);

    [[nodiscard]] const BountyMissionRecord& record() const noexcept { return record_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& startButton() const noexcept {
        return startButton_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<RewardItemUI>>& rewardList() const noexcept {
        return rewardList_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<EnemyType>>& titleImage() const noexcept {
        return titleImage_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& monsterSprite() const noexcept {
        return monsterSprite_;
    }

private:
    BountyMissionRecord record_;
    std::optional<BountyMissionItemInfo> _record;
    BountyMissionDifficulty _difficulty{};
    LumEngine::datastructure::LocalizationKey displayDifficulty_;
    std::shared_ptr<LumHost::UI::ButtonElement> startButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> monsterSprite_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::StateControl<EnemyType>> titleImage_ = LumHost::UI::StateControl<EnemyType>::create();
    std::shared_ptr<LumHost::UI::UISequence<RewardItemUI>> rewardList_ =
        LumHost::UI::UISequence<RewardItemUI>::create();
};

}  // namespace Brask::Quarvel
