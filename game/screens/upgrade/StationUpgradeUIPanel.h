#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/MutableSingleSeq.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/state/ActiveInactiveState.h"
#include "framework/ui/state/StateButtonElement.h"
#include "game/profile/containers/ProfileContainers.h"
#include "game/screens/upgrade/UpgradeUIPanelBase.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {

// What the elevator and the bank upgrade screens share: the current world's
// station priced and raised through its level store, its status texts with
// their increments, its milestones paid from the level store while shown,
// its cost multiplier followed while shown, and its manager's button
// ("icon": `active` with a manager, its portrait on click; `inactive`
// without, rarity hidden, the click cleared).
class StationUpgradeUIPanel : public UpgradeUIPanelBase {
public:
    using ActiveInactiveState = LumHost::UI::ActiveInactiveState;

    // One status text under key at a level, and under incKey what raising
    // the station from one level to another adds.
    struct StatusLine {
        const char* key;
        const char* incKey;
        std::function<std::string(std::int32_t level)> value;
        std::function<std::string(std::int32_t from, std::int32_t to)> increment;
    };

    // The manager part, the status, then the shown selection priced afresh.
    void showPanel() override;

    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateButtonElement<ActiveInactiveState>>& icon() const noexcept {
        return icon_;
    }

protected:
    // The manager standing at the station, as the screen shows it.
    struct ManagerShown {
        std::int32_t rarity = 0;
        std::string iconName;
        std::string portraitPath;
    };

    // Mounts the base, the manager button and its image, and follows the level store.
    void mountStation(const std::shared_ptr<StationUpgradeUIPanel>& self);

    // The station's level in the current world, its level count, its cost
    // multiplier and the price of reaching level k.
    [[nodiscard]] virtual std::int32_t currentLevel() const = 0;
    [[nodiscard]] virtual std::int32_t levelCap() const = 0;
    [[nodiscard]] virtual float costMultiplier() const = 0;
    [[nodiscard]] virtual mpz_class levelCost(std::int32_t k) const = 0;
    [[nodiscard]] virtual const std::vector<StatusLine>& statusLines() const = 0;
    // Raises the station through its level store (which caps it).
    virtual void raiseLevel(std::int32_t levelInc) = 0;
    // The manager at the station, none without one.
    [[nodiscard]] virtual std::optional<ManagerShown> manager() const = 0;
    // The station's cost-multiplier cell (as an identity) and a subscription
    // to it; none before the mine is built.
    [[nodiscard]] virtual std::shared_ptr<const void> multiplierCell() const = 0;
    [[nodiscard]] virtual LumEngine::concurrent::RegistrationPtr followMultiplier() = 0;
    // Follows the level store: a rise of the current world's level pays its milestones.
    [[nodiscard]] virtual LumEngine::concurrent::RegistrationPtr followLevels() = 0;

    // The row of the manager a station's manager controller shows.
    template <class ManagerController>
    [[nodiscard]] static std::optional<ManagerShown> shownManager(const ManagerController* managerCtrl) {
        const auto row = managerCtrl ? managerCtrl->info() : nullptr;
        if (!row) return std::nullopt;
        return ManagerShown{row->rarity, row->iconName, row->portraitPath};
    }

    // Reprices the shown purchase whenever the cell's cost multiplier changes.
    template <class Modifier>
    [[nodiscard]] LumEngine::concurrent::RegistrationPtr followMultiplierOf(
        const LumEngine::observable::MutableSingleSeq<Modifier>& cell) {
        return cell.onUpdated().register_([this](std::int32_t, const Modifier& now, const Modifier& before) {
            if (enabled() && now.upgradeCostMultipler != before.upgradeCostMultipler)
                onUpgradeTypeSelected(selectedUpgradeType());
        });
    }

    // Pays the milestones of a rise of the current world's record in records.
    template <class R>
    [[nodiscard]] LumEngine::concurrent::RegistrationPtr followLevelsOf(const RecordSet<R>& records) {
        return LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::string, RecordPtr<R>>(
            records, [this](const std::string& mapID, const RecordPtr<R>& now, const RecordPtr<R>& before) {
                if (now && before && mapID == world()) onLevelRaised(now->level, before->level);
            });
    }

    // The money text of value (of the adjusted row of a level), and of what
    // the higher of two levels adds.
    template <class Adjusted, class Value>
    [[nodiscard]] static StatusLine moneyLine(const char* key, const char* incKey, Adjusted adjusted, Value value) {
        return {key, incKey,
                [adjusted, value](std::int32_t level) { return BigIntHelper::toDisplayString(value(*adjusted(level))); },
                [adjusted, value](std::int32_t from, std::int32_t to) {
                    return BigIntHelper::toDisplayString(value(*adjusted(to)) - value(*adjusted(from)));
                }};
    }

    // The current world's id.
    [[nodiscard]] static std::string world();

private:
    // The level, the milestones and the status texts at the current level.
    void updateStatus();
    void _onUpgradeTypeSelected(std::int32_t levelInc) override;
    void upgrade(std::int32_t levelInc) override;
    [[nodiscard]] UpgradeLevelCost pricing() const override;

    std::shared_ptr<LumHost::UI::StateButtonElement<ActiveInactiveState>> icon_ =
        LumHost::UI::StateButtonElement<ActiveInactiveState>::create();
    std::shared_ptr<LumHost::UI::SpriteElement> image_ = LumHost::UI::SpriteElement::create();
    LumEngine::concurrent::RegistrationPtr onLevelUpgradedReg_;
    LumEngine::concurrent::RegistrationPtr onUpgradeCostMultiplerUpdatedReg_;
    // The cell followed, so a mine built anew is followed too.
    std::weak_ptr<const void> followedCell_;
};

}  // namespace Brask::Quarvel
