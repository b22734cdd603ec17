/*
 * Plugs the elevator into the shared station screen: the base class shows, prices and buys, and
 * calls back through the private overrides for the elevator's level, prices, status texts and
 * manager. Mounting goes through mountStation, which already calls followLevels, so that override
 * has to work before the panel is first shown. The milestones come from a static function that
 * needs no panel, and the override just forwards to it.
 */
#pragma once

#include <memory>

#include "game/screens/upgrade/StationUpgradeUIPanel.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The elevator upgrade screen ("elevator_upgrade_panel"): the current
// world's elevator, its transport, load, speeds and manager.
class ElevatorUpgradeUIPanel final : public StationUpgradeUIPanel {
    // A private name: the constructor can stay public for a helper that builds the object, while
    // only this class and its friend can spell the argument.
    struct Token {};
    friend class PanelSingleton<ElevatorUpgradeUIPanel>;

public:
    static constexpr const char* totalTransportLabel = "totalTransport";
    static constexpr const char* totalTransportIncLabel = "totalTransportInc";
    static constexpr const char* loadLabel = "load";
    static constexpr const char* loadIncLabel = "loadInc";
    static constexpr const char* moveSpeedLabel = "moveSpeed";
    static constexpr const char* moveSpeedIncLabel = "moveSpeedInc";
    static constexpr const char* loadingSpeedLabel = "loadingSpeed";
    static constexpr const char* loadingSpeedIncLabel = "loadingSpeedInc";

    explicit ElevatorUpgradeUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<ElevatorUpgradeUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // The elevator level table's milestones.
    [[nodiscard]] static MilestoneTable levelMilestones();

private:
    // Separate from the constructor because no shared pointer to the object can exist while it is
    // still being constructed.
    void mount(const std::shared_ptr<ElevatorUpgradeUIPanel>& self) { mountStation(self); }

    [[nodiscard]] std::int32_t currentLevel() const override;
    [[nodiscard]] std::int32_t levelCap() const override;
    [[nodiscard]] float costMultiplier() const override;
    [[nodiscard]] mpz_class levelCost(std::int32_t k) const override;
    [[nodiscard]] const std::vector<StatusLine>& statusLines() const override;
    // The base rereads currentLevel right after this returns, so the new level must be in place by
    // then.
    void raiseLevel(std::int32_t levelInc) override;
    [[nodiscard]] std::optional<ManagerShown> manager() const override;
    [[nodiscard]] std::shared_ptr<const void> multiplierCell() const override;
    [[nodiscard]] LumEngine::concurrent::RegistrationPtr followMultiplier() override;
    [[nodiscard]] LumEngine::concurrent::RegistrationPtr followLevels() override;

    [[nodiscard]] MilestoneTable milestones() const override { return levelMilestones(); }
    void onCancelBtnClicked() override;
    void onArrowLeftClicked() override;
    void onArrowRightClicked() override;
};

}  // namespace Brask::Quarvel
