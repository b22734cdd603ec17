/*
 * Follows character models from a name to a shown, animated object and back into their pool, and
 * checks the portrait popup that uses such a model. A test sets a name on an element, a binder
 * under the same scope picks it up, and the pool loads the asset over some frames, so settle()
 * must come before a newly loaded model is checked. Fixed spots take their name from a tower's row
 * instead. The pool and the tower table are shared between tests and are reset by the fixtures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/scope/LumScope.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/popup/PortraitPopupUIPanel.h"
#include "game/shell/uimodel/CharacterUISkelPool.h"
#include "game/shell/uimodel/StaticUISkel.h"
#include "game/shell/uimodel/UISkelModelBinder.h"
#include "game/shell/uimodel/UISkelModelElement.h"
#include "platform/SceneObject.h"
#include "platform/ui/SkeletonGraphic.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;
using Track = Platform::SkeletonGraphic::TrackEntry;

class UISkelModelTest : public ShellTest::ShellFixture {
protected:
    // The pool is emptied first, so the models are loaded afresh in each test. They are registered
    // under the path "UIModels/" plus their name, while tests and the pool use the bare name.
    // Their starting animation, idle, is what a returned model goes back to.
    UISkelModelTest() {
        CharacterUISkelPool::resetForTests();
        for (const char* name : {"ModelA", "ModelB"}) {
            auto model = Platform::SceneObject::create(name);
            model->addComponent<Platform::SkeletonGraphic>()->startingAnimation = "idle";
            engine.resources().add(std::string("UIModels/") + name, model);
        }
        scope->setProperty(element);
    }
    ~UISkelModelTest() override { CharacterUISkelPool::resetForTests(); }

    // The holder is put under the panel before the binder is added, so the binder can find the
    // scope above it. The frame gives it time to connect to the element.
    std::shared_ptr<UISkelModelBinder> spot() {
        auto holder = Platform::SceneObject::create("spot");
        holder->transform()->setParent(panel->transform());
        auto binder = holder->addComponent<UISkelModelBinder>();
        frame();
        return binder;
    }
    // Three frames are enough for a load to finish and the model to be placed.
    void settle() {
        for (int i = 0; i < 3; ++i) frame();
    }
    // Empty when the model plays nothing.
    static std::optional<Track> track(const std::shared_ptr<CharacterUISkelController>& model) {
        return model->skeletonGraphic()->track0();
    }

    // The scope is added to this object by the next initialiser, so the order of the two
    // declarations matters.
    std::shared_ptr<Platform::SceneObject> panel = Platform::SceneObject::create("Panel");
    std::shared_ptr<LumHost::UI::LumScope> scope = panel->addComponent<LumHost::UI::LumScope>();
    std::shared_ptr<UISkelModelElement> element = UISkelModelElement::create();
};

TEST_F(UISkelModelTest, AnAnimationBeforeTheModelPlaysLoopingOnceItShows) {
    const auto binder = spot();
    // No model exists yet, so the request has to be kept and applied when one arrives, with its
    // loop setting intact.
    element->playAnimation("attack", true);
    element->setModel("ModelA");
    // Setting the name only starts the load; the model must not be there in the same frame.
    EXPECT_FALSE(binder->currentModel());
    settle();
    ASSERT_TRUE(binder->currentModel());
    EXPECT_TRUE(CharacterUISkelPool::instance().isAssetLoaded("ModelA"));
    EXPECT_EQ(track(binder->currentModel()), (Track{"attack", true}));
    EXPECT_EQ(binder->currentModel()->transform()->parent(), binder->transform());
    element->playAnimation("win", false);
    // With the model already shown the new animation starts at once, without a frame in between.
    EXPECT_EQ(track(binder->currentModel()), (Track{"win", false}));
}

TEST_F(UISkelModelTest, TheSameNameKeepsTheModelAndAnEmptyNameReturnsIt) {
    const auto binder = spot();
    element->setModel("ModelA");
    settle();
    const auto shown = binder->currentModel();
    ASSERT_TRUE(shown);
    element->setModel("ModelA");
    EXPECT_EQ(binder->currentModel(), shown);
    // A count of 0 shows the model was not sent through the pool and back, which would also have
    // restarted its animation.
    EXPECT_EQ(shown->skeletonGraphic()->setupPoses(), 0);

    element->clearModel();
    EXPECT_FALSE(binder->currentModel());
    EXPECT_TRUE(shown->inPool());
    // Going back to the pool resets the pose once and returns the track to looping idle, so the
    // next user does not inherit the last animation.
    EXPECT_EQ(shown->skeletonGraphic()->setupPoses(), 1);
    EXPECT_EQ(track(shown), (Track{"idle", true}));
    // The pool hands out the very instance that was returned and does not build a second one.
    EXPECT_EQ(CharacterUISkelPool::instance().getControllerInstance("ModelA"), shown);
}

TEST_F(UISkelModelTest, ASecondNameSwapsTheModel) {
    const auto binder = spot();
    element->setModel("ModelA");
    settle();
    const auto first = binder->currentModel();
    element->setModel("ModelB");
    settle();
    // The old model must be given back on the swap, or it would stay taken with no one showing it.
    EXPECT_TRUE(first->inPool());
    ASSERT_TRUE(binder->currentModel());
    EXPECT_EQ(binder->currentModelName(), "ModelB");
    EXPECT_FALSE(binder->currentModel()->inPool());
}

class StaticUISkelTest : public UISkelModelTest {
protected:
    // The row ties the id tw01 to ModelA, so the spots below name a tower and never the model
    // itself.
    StaticUISkelTest() {
        TowerInfo tower;
        tower.towerId = "tw01";
        tower.uiModelName = "ModelA";
        TowerInfoManager::instance()->add(std::make_shared<const TowerInfo>(tower));
    }
    ~StaticUISkelTest() override { TowerInfoManager::resetForTests(); }

    // The fields are set after the component was added, which on an active holder is after its
    // first enabling. Tests therefore switch the component off and on before they expect a model.
    std::shared_ptr<StaticUISkel> fixedSpot(bool flipX, bool active = true) {
        auto holder = Platform::SceneObject::create("fixed");
        holder->setActive(active);
        auto skel = holder->addComponent<StaticUISkel>();
        skel->towerID = "tw01";
        skel->flipX = flipX;
        skel->animation = "idle";
        return skel;
    }
};

TEST_F(StaticUISkelTest, ShowsTheTowerModelMirroredUnlessFlipXAndRecyclesIt) {
    for (const bool flip : {false, true}) {
        const auto skel = fixedSpot(flip);
        skel->setEnabled(false);
        skel->setEnabled(true);
        settle();
        ASSERT_TRUE(skel->currentModel());
        // The unflipped spot is the mirrored one: flipX false gives -1, true gives 1. The second
        // round asks for the same model again, so its scale has to be set anew even if the pool
        // returns the one mirrored in the first.
        EXPECT_EQ(skel->currentModel()->transform()->localScale().x, flip ? 1.0f : -1.0f);
        EXPECT_EQ(track(skel->currentModel()), (Track{"idle", true}));
        const auto model = skel->currentModel();
        skel->RecycleModel();
        EXPECT_TRUE(model->inPool());
        EXPECT_FALSE(skel->currentModel());
    }
}

TEST_F(StaticUISkelTest, ASpotDisabledWhileLoadingShowsNothingUntilEnabledAgain) {
    const auto skel = fixedSpot(true);
    skel->setEnabled(false);
    skel->setEnabled(true);
    // Switched off before any frame has run, so the load ends while the spot is inactive.
    skel->sceneObject()->setActive(false);
    settle();
    // The load is not cancelled: the asset stays in the pool, but it must not appear on an
    // inactive spot.
    EXPECT_TRUE(CharacterUISkelPool::instance().isAssetLoaded("ModelA"));
    EXPECT_FALSE(skel->currentModel());
    skel->sceneObject()->setActive(true);
    // No frame is needed this time, because the asset is already loaded.
    EXPECT_TRUE(skel->currentModel());
}

class PortraitTest : public UISkelModelTest {
protected:
    static PortraitPopupUIPanel& portrait() { return *PortraitPopupUIPanel::instance(); }
};

// A bare portrait path carries no tower and so no greeting. The same tower is then shown twice,
// with the tutorial on and off, so only that answer can account for the change in the button.
TEST_F(PortraitTest, TheGreetingButtonShowsOnlyForATowerOutsideTheTutorial) {
    EXPECT_FALSE(portrait().enabled());  // hidden until shown, its top-level state control notwithstanding
    portrait().ShowPortrait(std::string("Portraits/Bare"));
    EXPECT_FALSE(portrait().voButton()->enabled());
    EXPECT_EQ(portrait().get("zoomingScroll.texture2d").as<std::string>(), "Portraits/Bare");
    EXPECT_EQ(portrait().get("state").as<std::string>(), "active");

    TowerInfo tower;
    tower.towerId = "tw02";
    tower.rarity = 3;
    tower.uiModelName = "ModelB";
    tower.portraitPath = "Portraits/tw02";
    tower.greetingSound = "Hi";
    shellGame().tutorialActive = [] { return true; };
    portrait().ShowPortrait(tower);
    EXPECT_FALSE(portrait().voButton()->enabled());
    shellGame().tutorialActive = [] { return false; };
    portrait().ShowPortrait(tower);
    EXPECT_TRUE(portrait().voButton()->enabled());
    // The state name is built from the number: rarity 3 gives "rarity3".
    EXPECT_EQ(portrait().get("tower.rarity.state").as<std::string>(), "rarity3");
    EXPECT_EQ(portrait().get("tower.resultModel.spineModelName").as<std::string>(), "ModelB");

    LumHost::UI::unboxCallback(portrait().get("voButton.leftClickCallback"))(LumEngine::Dynamic(), {});
    // Pressing the greeting button makes the popup's state inactive; closing it below has to bring
    // active back for the next showing.
    EXPECT_EQ(portrait().get("state").as<std::string>(), "inactive");
    LumHost::UI::unboxCallback(portrait().get("cancel.leftClickCallback"))(LumEngine::Dynamic(), {});
    EXPECT_FALSE(portrait().enabled());
    EXPECT_EQ(portrait().get("state").as<std::string>(), "active");
    // Closing also swaps the picture for the transparent one and empties the model name, so the
    // next showing does not start with the last tower.
    EXPECT_EQ(portrait().get("zoomingScroll.texture2d").as<std::string>(), "Portraits/Transparent");
    EXPECT_EQ(portrait().get("tower.resultModel.spineModelName").as<std::string>(), "");
}

// The tutorial's portrait steps hear the closing before the popup goes.
TEST_F(PortraitTest, CancelTellsTheEventBusWhileThePopupIsStillUp) {
    // Notes whether the popup is up at the moment of the event, which could not be told after the
    // click has returned.
    struct Listener final : QelEventListener {
        std::vector<bool> shownAtEvent;
        void onEventTriggered(const std::string&, const QelEventParamPtr&) override {
            shownAtEvent.push_back(portrait().enabled());
        }
    };
    const auto listener = std::make_shared<Listener>();
    QelEventManager::instance().registerEvent(QelTutorialEventID::onPortraitExit, listener);
    portrait().ShowPortrait(std::string("Portraits/Bare"));
    LumHost::UI::unboxCallback(portrait().get("cancel.leftClickCallback"))(LumEngine::Dynamic(), {});
    // A single true means the event came exactly once and before the popup was hidden.
    EXPECT_EQ(listener->shownAtEvent, std::vector<bool>{true});
    EXPECT_FALSE(portrait().enabled());
}

}  // namespace
