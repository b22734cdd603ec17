#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/state/ActiveInactiveState.h"
#include "framework/ui/state/StateButtonElement.h"
#include "game/screens/upgrade/UpgradeUIPanelBase.h"

namespace Brask::Quarvel {

// What the elevator and the bank upgrade screens share: the current world's
// station, its manager's button ("icon": `active` with a manager, its
// portrait on click; `inactive` without, rarity hidden, the click cleared),
// its milestones paid from its level store while shown, and its cost
// multiplier followed while shown.
class StationUpgradeUIPanel : public UpgradeUIPanelBase {
public:
    using ActiveInactiveState = LumHost::UI::ActiveInactiveState;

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

    // The station's level, milestones and values at its level.
    virtual void updateStatus() = 0;
    // The manager at the station, none without one.
    [[nodiscard]] virtual std::optional<ManagerShown> manager() const = 0;
    // The station's cost-multiplier cell (as an identity) and a subscription
    // to its changes of the multiplier; none before the mine is built.
    [[nodiscard]] virtual std::shared_ptr<const void> multiplierCell() const = 0;
    [[nodiscard]] virtual LumEngine::concurrent::RegistrationPtr followMultiplier() = 0;
    // Follows the level store: a rise of the current world's level pays its milestones.
    [[nodiscard]] virtual LumEngine::concurrent::RegistrationPtr followLevels() = 0;

    // The current world's id.
    [[nodiscard]] static std::string world();

private:
    std::shared_ptr<LumHost::UI::StateButtonElement<ActiveInactiveState>> icon_ =
        LumHost::UI::StateButtonElement<ActiveInactiveState>::create();
    std::shared_ptr<LumHost::UI::SpriteElement> image_ = LumHost::UI::SpriteElement::create();
    LumEngine::concurrent::RegistrationPtr onLevelUpgradedReg_;
    LumEngine::concurrent::RegistrationPtr onUpgradeCostMultiplerUpdatedReg_;
    // The cell followed, so a mine built anew is followed too.
    std::weak_ptr<const void> followedCell_;
};

}  // namespace Brask::Quarvel
