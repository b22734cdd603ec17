#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <gmpxx.h>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/state/StateButtonElement.h"
#include "framework/ui/state/StateControl.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/profile/statistics/StatisticsRecord.h"
#include "game/screens/worldmap/WorldButtons.h"
#include "game/screens/worldmap/WorldCollectPanel.h"
#include "game/screens/worldmap/WorldMapLooks.h"
#include "game/shell/notifier/NotifierElement.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The world map ("world_map_panel"): travel between the worlds, buying them,
// the doors to the side screens and the collect panel. The spaceship,
// expedition and bounty doors unlock for good once the Soft balance first
// reaches their thresholds. Made at the UI load, before the tables: rows are
// read when needed. Main thread only.
class WorldMapUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<WorldMapUIPanel>;

public:
    using LockButton = LumHost::UI::StateButtonElement<lockStatus>;
    static constexpr std::int32_t kWorldCount = 5;

    explicit WorldMapUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<WorldMapUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // After every load of the save: the door checks start over against the
    // Soft balance, and the expedition door shows the loaded expedition.
    void UpdateAfterLoad();
    // Shown with the collect panel closed, the doors, worlds and prices fresh.
    void showPanel() override;
    // Closes the collect panel when it is open; false when it was not.
    bool BackFromCollectPanel();

    // Every other world's income brought up to now on its planet and its
    // collect row; the current world's row reads as the current world.
    void refreshWorldStatus();
    // The expedition door from the active expedition.
    void setExpeditionState();
    // The invasion door: the clock synchronised, then the event's data
    // refreshed behind the wait popup; the invasion screen when both went
    // through, whatever the refresh found; an error message otherwise.
    void openInvasion();

    // The lowest room price of the spaceship table, -1 for an empty table.
    [[nodiscard]] static mpz_class spaceshipThreshold();
    // The expedition countdown's pattern: with days once a day or more is left.
    [[nodiscard]] static std::string expeditionCountdownFormat(const Platform::TimeSpan& remaining);

    [[nodiscard]] const std::shared_ptr<WorldButtons>& worldButton(std::int32_t world) const {
        return worlds_.at(static_cast<std::size_t>(world - 1));
    }

    const std::shared_ptr<LumHost::UI::ButtonElement> cancel = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> plus = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> prestigeBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> collectBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LockButton> spaceshipBtn = LockButton::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> weaponsBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> chestBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LockButton> bountyMissionBtn = LockButton::create();
    const std::shared_ptr<LockButton> expeditionBtn = LockButton::create();
    const std::shared_ptr<LumHost::UI::StateControl<ExpeditionUIState>> expeditionStateController =
        LumHost::UI::StateControl<ExpeditionUIState>::create();
    const std::shared_ptr<LumHost::UI::CountdownTimer> expeditionTimer = LumHost::UI::CountdownTimer::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> invasion = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<WorldCollectPanel> right_side = WorldCollectPanel::create();

private:
    // One door that opens for good at a Soft threshold.
    struct Door {
        LockButton* button;
        bool StatisticsRecord::*flag;
        const char* notifier;
        const char* costKey;
        mpz_class threshold;
        LumEngine::concurrent::RegistrationPtr reg;
    };

    void mount(const std::shared_ptr<WorldMapUIPanel>& self);
    // One check of a door on a balance update.
    void checkDoor(Door& door, std::int32_t type, const mpz_class& balance);
    void onWorldRecord(const std::string& mapID);

    std::array<std::shared_ptr<WorldButtons>, kWorldCount> worlds_;
    std::array<Door, 3> doors_{};
    LumEngine::concurrent::RegistrationPtr onCurrencyReg;
    LumEngine::concurrent::RegistrationPtr onWorldRecordReg;
};

}  // namespace Brask::Quarvel
