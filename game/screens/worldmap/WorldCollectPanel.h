#pragma once

#include <memory>
#include <string>

#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/StateButtonElement.h"
#include "game/screens/worldmap/WorldCollectItem.h"
#include "game/screens/worldmap/WorldMapLooks.h"
#include "game/screens/worldmap/WorldMapSidePanel.h"

namespace Brask::Quarvel {

// The world map's side panel ("right_side"): a row per unlocked world with
// its saved idle income ("mineList"), the double collect of every other
// world for a rewarded ad ("collectBtn") and the ad income boost
// ("btn_boost", grey once the day's uses are gone). Hidden until shown.
// Main thread only.
class WorldCollectPanel final : public WorldMapSidePanel {
public:
    [[nodiscard]] static std::shared_ptr<WorldCollectPanel> create();

    // The boost button's look from the day's uses, then shown.
    void ShowPanel() override;
    // "value" of the rows of that world.
    void updateUI(const std::string& mapID, const std::string& text);

    // After an ad watched to the end: every unlocked world but the current
    // one paid twice its saved income, in the record map's order.
    static void collectOtherWorlds();

    const std::shared_ptr<LumHost::UI::ButtonElement> collectBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::StateButtonElement<ButtonState>> btn_boost =
        LumHost::UI::StateButtonElement<ButtonState>::create();
    const std::shared_ptr<LumHost::UI::UISequence<WorldCollectItem>> mineList =
        LumHost::UI::UISequence<WorldCollectItem>::create();

private:
    void mount(const std::shared_ptr<WorldCollectPanel>& self);
    void watchToCollect();
    void watchToBoost();

    std::weak_ptr<WorldCollectPanel> self_;
};

// A live view of the profile's unlocked worlds, one new row per record that
// enters or is replaced. Its own unit: the views are what its build spends on.
void showUnlockedWorlds(LumHost::UI::UISequence<WorldCollectItem>& list);

}  // namespace Brask::Quarvel
