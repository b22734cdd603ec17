#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/element/PopupUIStack.h"
#include "game/modes/bounty/BountyCameraController.h"
#include "game/modes/bounty/BountyCombatController.h"
#include "game/modes/bounty/BountyCombatInitializationState.h"
#include "game/modes/bounty/BountyComponentTypes.h"
#include "game/modes/bounty/BountyMapUIPanel.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/BountyMissionCombatState.h"
#include "game/modes/bounty/BountyMissionCombatUIPanel.h"
#include "game/modes/bounty/BountyMonsterControllerPool.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/screens/inventory/picker/SelectTowerPopupUIPanel.h"
#include "game/shell/atlas/SpriteAtlasManager.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "platform/Sprite.h"
#include "platform/sprites/SpriteAtlas.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/game/modes/ModesSingletons.h"
#include "tests/game/modes/bounty/BountyTables.h"
#include "tests/game/screens/ScreenSingletons.h"

namespace BountyTest {

// What the game ships for a mission; a test may leave a part out.
struct Content {
    bool atlas = true;
    bool scene = true;
    // The template carries a monster (a template without is no monster's).
    bool monsterTemplate = true;
};

// A new player with five tickets and the mine's pools on the mission
// screen, before a mission starts: the mode's atlas, the map art of
// background "1", the monster templates and the combat scene "bounty_combat"
// are there unless a test leaves one out.
class BountyFlowFixture : public MineTest::MineFixture {
protected:
    using TzState = Brask::Quarvel::TzState;
    using DailyLimitType = Brask::Quarvel::DailyLimitType;

    BountyFlowFixture() {
        resetBountySingletons();
        loadBountyTables();
        Brask::Quarvel::addBountyComponentTypes();
        fillPools();
        Brask::Quarvel::SpriteAtlasManager::instance().initialize();
        Brask::Quarvel::installBountyCombatStates();
        initMachine();
        tower = giveTower("tw01");
        goTo(TzState::Quarvel_BountyMission);
    }
    ~BountyFlowFixture() override {
        LumHost::UI::PopupUIStack::resetForTests();
        resetBountySingletons();
    }

    static void resetBountySingletons() {
        using namespace Brask::Quarvel;
        ScreenTest::resetScreenSingletons();
        ModesTest::resetModesSingletons();
        SelectTowerPopupUIPanel::resetForTests();
        ConfirmReceiveInventoryPopupUIPanel::resetForTests();
    }

    // Puts the content in place: the atlas and the map art as the bundles
    // would hold them, the sample scene and monster template.
    void provide(const Content& content) {
        using Platform::Sprite;
        const auto sprite = [](const std::string& name) { return Sprite::create(name, nullptr, {0, 0, 1, 1}); };
        for (const char* name : {"bountyMission_map_1", "bountyMission_base_1", "bountyMission_rock1"})
            engine.resources().add(std::string("BountyMission/") + name, sprite(name));
        if (content.atlas)
            engine.resources().add(Brask::Quarvel::BountyCombatInitializationState::kAtlasPath,
                                   Platform::SpriteAtlas::create("bountyMission", {sprite("bountyMission_line_1")}));
        if (!content.monsterTemplate)
            engine.resources().add(std::string(Brask::Quarvel::BountyCombatInitializationState::kMonsterFolder) + kTemplate,
                                   Platform::SceneObject::createTemplate(kTemplate));
        if (content.scene) Brask::Quarvel::registerBountyCombatScene();
    }
    // How often the combat scene was loaded.
    [[nodiscard]] std::int64_t sceneLoads() {
        const auto open = engine.scenes().loadedScenes();
        return std::count(open.begin(), open.end(), Brask::Quarvel::BountyCombatInitializationState::kSceneName);
    }

    // An easy monster mission on background "1" with the first sample template.
    static Brask::Quarvel::BountyMissionItemInfo mission() {
        Brask::Quarvel::BountyMissionItemInfo info;
        info.bgSprite = "1";
        info.rockColor = "#806040";
        info.enemyType = Brask::Quarvel::EnemyType::monster;
        info.templateName = kTemplate;
        info.monsterCount = 3;
        info.respawnTime = 1.0f;
        info.rarity = 1;
        info.hpMultiplier = 1.0f;
        info.movementSpeed = 1.0f;
        info.maxAgent = 3;
        return info;
    }

    // What the mission card does once the picker answers: a ticket spent and
    // the loading entered, with the picker still open beneath.
    void start(const Brask::Quarvel::BountyMissionItemInfo& info) {
        using namespace Brask::Quarvel;
        pickerAnswer.emplace(SelectTowerPopupUIPanel::instance()->inquire(info.maxAgent, {}, {}, false));
        SelectTowerPopupUIPanel::instance()->showPanel();
        ASSERT_TRUE(BountyMissionController::instance().SpendTicket());
        DevStateMachine::instance().goToState(
            TzState::Quarvel_BountyCombatInitialization,
            std::make_shared<BountyCombatInitializationStateParam>(std::vector<TowerItemPtr>{tower}, info));
    }

    // The combat screen of a started mission, its start animation playing.
    void enterCombat() {
        provide({});
        start(mission());
        run(0.5);
        ASSERT_EQ(current(), TzState::Quarvel_BountyCombat);
    }

    static std::int32_t tickets() { return profile().getDailyLimitRemaining(DailyLimitType::BountyMission_tickets); }
    static Brask::Quarvel::BountyCombatInitializationState& loading() {
        return *Brask::Quarvel::BountyCombatInitializationState::instance();
    }
    static std::shared_ptr<Brask::Quarvel::BountyCombatController> combat() {
        return Brask::Quarvel::BountyCombatController::instance();
    }
    static Brask::Quarvel::BountyMissionCombatUIPanel& panel() {
        return *Brask::Quarvel::BountyMissionCombatUIPanel::instance();
    }
    static Brask::Quarvel::ConfirmationPopupUIPanel& question() {
        return *Brask::Quarvel::ConfirmationPopupUIPanel::instance();
    }

    static constexpr const char* kTemplate = "bounty_monster_1";
    Brask::Quarvel::TowerItemPtr tower;
    std::optional<LumEngine::concurrent::Future<Brask::Quarvel::SelectTowerPopupUIPanel::TowerList>> pickerAnswer;
};

}  // namespace BountyTest
