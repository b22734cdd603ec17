/*
 * Declares the bank's version of the station upgrade screen, which fills in the hooks of
 * StationUpgradeUIPanel and adds no data members of its own. The base class is given its data
 * through private overrides, so outside code reaches them through the base and not through this
 * type.
 */
#pragma once

#include <memory>

#include "game/screens/upgrade/StationUpgradeUIPanel.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The bank upgrade screen ("bank_upgrade_panel"): the current
// world's bank, its transport, transporters, loads, speeds and manager.
class BankUpgradeUIPanel final : public StationUpgradeUIPanel {
    // A private key type for the public constructor: code outside the class and its friend cannot
    // name it and gets the panel from instance().
    struct Token {};
    friend class PanelSingleton<BankUpgradeUIPanel>;

public:
    // The labels come in pairs, the value at a level and its gain under the matching "Inc" key.
    // statusLines joins each pair into one line.
    static constexpr const char* totalTransportLabel = "totalTransport";
    static constexpr const char* totalTransportIncLabel = "totalTransportInc";
    static constexpr const char* transporterLabel = "transporter";
    static constexpr const char* transporterIncLabel = "transporterInc";
    static constexpr const char* loadPerTransporterLabel = "loadPerTransporter";
    static constexpr const char* loadPerTransporterIncLabel = "loadPerTransporterInc";
    static constexpr const char* loadingSpeedLabel = "loadingSpeed";
    static constexpr const char* loadingSpeedIncLabel = "loadingSpeedInc";
    static constexpr const char* walkingSpeedLabel = "walkingSpeed";
    static constexpr const char* walkingSpeedIncLabel = "walkingSpeedInc";

    explicit BankUpgradeUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<BankUpgradeUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // The bank level table's milestones.
    [[nodiscard]] static MilestoneTable levelMilestones();

private:
    // Takes the owning shared_ptr, so it can only run after construction.
    void mount(const std::shared_ptr<BankUpgradeUIPanel>& self) { mountStation(self); }

    [[nodiscard]] std::int32_t currentLevel() const override;
    [[nodiscard]] std::int32_t levelCap() const override;
    [[nodiscard]] float costMultiplier() const override;
    [[nodiscard]] mpz_class levelCost(std::int32_t k) const override;
    [[nodiscard]] const std::vector<StatusLine>& statusLines() const override;
    void raiseLevel(std::int32_t levelInc) override;
    [[nodiscard]] std::optional<ManagerShown> manager() const override;
    [[nodiscard]] std::shared_ptr<const void> multiplierCell() const override;
    // The caller receives the registration and has to keep it; the panel stores none here.
    [[nodiscard]] LumEngine::concurrent::RegistrationPtr followMultiplier() override;
    [[nodiscard]] LumEngine::concurrent::RegistrationPtr followLevels() override;

    // Forwards to the static function, which can also be used without a panel.
    [[nodiscard]] MilestoneTable milestones() const override { return levelMilestones(); }
    void onCancelBtnClicked() override;
    void onArrowLeftClicked() override;
    void onArrowRightClicked() override;
};

}  // namespace Brask::Quarvel
