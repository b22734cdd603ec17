#pragma once

#include "game/modes/bounty/BountyMapUIPanel.h"
#include "game/modes/bounty/BountyMissionCombatUIPanel.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/BountyMissionUIPanel.h"
#include "game/modes/bounty/BountyMonsterControllerPool.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/modes/invasion/InvasionBackend.h"
#include "game/modes/invasion/InvasionShopViewMaker.h"
#include "game/modes/invasion/InvasionUIPanel.h"

namespace ModesTest {

// The side modes' singletons back to new.
inline void resetModesSingletons() {
    // The screen first: its cards follow the controller's list.
    Brask::Quarvel::BountyMissionUIPanel::resetForTests();
    Brask::Quarvel::BountyMissionController::resetForTests();
    Brask::Quarvel::BountyMissionCombatUIPanel::resetForTests();
    // The pools hold their templates, which belong to one engine.
    Brask::Quarvel::BountyMonsterControllerPool::resetForTests();
    Brask::Quarvel::BountyMapUIPanel::resetForTests();
    // The screen first: its lists follow the controller's regions.
    Brask::Quarvel::InvasionUIPanel::resetForTests();
    Brask::Quarvel::InvasionController::resetForTests();
    Brask::Quarvel::InvasionBackend::resetForTests();
    Brask::Quarvel::InvasionShopViewMaker::resetForTests();
    // Without the shop above, each row is a bare view.
    Brask::Quarvel::InvasionShopViewMaker::instance().makeItemView = [](const Brask::Quarvel::IapInfo&) {
        return LumHost::UI::UIElement::create();
    };
    Brask::Quarvel::InvasionMultiplierInfoManager::resetForTests();
    Brask::Quarvel::InvasionRegionInfoManager::resetForTests();
}

}  // namespace ModesTest
