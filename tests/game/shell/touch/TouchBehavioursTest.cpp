/*
 * Checks three behaviours attached to UI objects: a bar that moves out from under a notch, a
 * highlight shared by selectable buttons, and a button that lets touches on see-through pixels
 * pass. The components are mostly added to an inactive object, given their fields and then
 * switched on, because they act on those fields when enabled. The highlight tests also depend on
 * static state, a shared first-selected flag and the audio manager, which their fixture sets up
 * and takes down around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/input/GuiButtonBinder.h"
#include "framework/ui/input/GuiAudioManager.h"
#include "framework/ui/input/IAudioManager.h"
#include "framework/ui/scope/LumScope.h"
#include "game/shell/touch/AlphaButton.h"
#include "game/shell/touch/AvoidNotchScript.h"
#include "game/shell/touch/ButtonSelectedGraphic.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;
using Platform::Vector2;

class AvoidNotchTest : public ShellTest::ShellFixture {
protected:
    // A bar 100 pixels high whose top edge is 20 pixels under the screen's
    // top, on a canvas of scale 2 (the screen is 1080 x 1920).
    std::shared_ptr<AvoidNotchScript> barUnderSafeArea(float safeAreaY, bool upper, bool lower) {
        // The safe area starts at the given height and takes the rest of the 1920 pixels, so 80
        // leaves 1840.
        engine.device().screen().setSafeArea({0.0f, safeAreaY, 1080.0f, 1920.0f - safeAreaY});
        auto canvasObject = Platform::SceneObject::create("Canvas");
        canvasObject->addComponent<Platform::Canvas>()->scaleFactor = 2.0f;
        auto bar = Platform::SceneObject::create("TopBar");
        bar->transform()->setParent(canvasObject->transform());
        // The centre at 1850 plus half the height of 100 puts the top edge at 1900.
        bar->transform()->setPosition({540.0f, 1850.0f, 0.0f});
        rect = bar->addComponent<Platform::RectTransform>();
        rect->setSizeDelta({1080.0f, 100.0f});
        // Inactive while the script is added, so that it sees both move settings when it is first
        // enabled.
        bar->setActive(false);
        auto script = bar->addComponent<AvoidNotchScript>();
        script->moveUpper = upper;
        script->moveLower = lower;
        bar->setActive(true);
        // Only the script is returned, so the canvas is kept here to stay alive until the test
        // ends.
        objects.push_back(canvasObject);
        return script;
    }

    std::shared_ptr<Platform::RectTransform> rect;
    std::vector<std::shared_ptr<Platform::SceneObject>> objects;
};

TEST_F(AvoidNotchTest, MovesTheEdgesTheNotchCoversByItsHiddenPixelsInCanvasUnits) {
    struct Case {
        float safeAreaY;
        bool upper;
        bool lower;
        float hidden;
        Vector2 offsetMax;
        Vector2 offsetMin;
    };
    // Hidden pixels are the safe area's start less the 20 pixels above the bar: 80 - 20 = 60,
    // which at canvas scale 2 is 30 units down. With only the upper edge moved the bar gets
    // shorter by that much; with both it shifts as a whole. A result of 0 or below, such as 0 - 20
    // = -20, moves nothing.
    for (const Case& c : {Case{80.0f, true, false, 60.0f, {0.0f, -30.0f}, {0.0f, 0.0f}},
                          Case{80.0f, true, true, 60.0f, {0.0f, -30.0f}, {0.0f, -30.0f}},
                          Case{0.0f, true, true, -20.0f, {0.0f, 0.0f}, {0.0f, 0.0f}},
                          Case{20.0f, true, false, 0.0f, {0.0f, 0.0f}, {0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.safeAreaY);
        const auto script = barUnderSafeArea(c.safeAreaY, c.upper, c.lower);
        EXPECT_EQ(script->safeArea, c.safeAreaY);
        EXPECT_EQ(script->topright, (Vector2{1080.0f, 1900.0f}));
        EXPECT_EQ(script->hiddenPixel, c.hidden);
        EXPECT_EQ(rect->offsetMax(), c.offsetMax);
        EXPECT_EQ(rect->offsetMin(), c.offsetMin);
    }
}

// Keeps the event paths in the order they were asked for, so a test can compare the whole list.
class RecordingAudio final : public LumHost::UI::IAudioManager {
public:
    void playOneShot(const std::string& eventPath) override { played.push_back(eventPath); }
    std::vector<std::string> played;
};

class ButtonSelectedGraphicTest : public ShellTest::ShellFixture {
protected:
    // The flag is cleared and the event system, scope and audio are in place before the first
    // button is made, because buttons are enabled as soon as they are built.
    ButtonSelectedGraphicTest() {
        ButtonSelectedGraphic::resetForTests();
        events = root->addComponent<Platform::EventSystem>();
        root->addComponent<LumHost::UI::LumScope>();
        LumHost::UI::GuiAudioManager::setAudioManager(audio);
    }
    // Both are static and would otherwise carry over into the next test, the audio manager along
    // with its recorded sounds.
    ~ButtonSelectedGraphicTest() override {
        LumHost::UI::GuiAudioManager::setAudioManager(nullptr);
        ButtonSelectedGraphic::resetForTests();
    }

    std::shared_ptr<ButtonSelectedGraphic> button(const std::string& name, bool keepOnDeselect = false) {
        auto object = Platform::SceneObject::create(name);
        object->transform()->setParent(root->transform());
        // Kept inactive until the marker has its fields, so its first enabling already works with
        // the highlight and settings given below.
        object->setActive(false);
        object->addComponent<Platform::Button>();
        object->addComponent<LumHost::UI::GuiButtonBinder>();
        auto marker = object->addComponent<ButtonSelectedGraphic>();
        // Buttons made by this fixture share one highlight object, which is why relocate is on: it
        // has to go to the button that is selected.
        marker->graphic = highlight;
        marker->relocate = true;
        marker->onSelectSoundEvent = "event:/UI/Select";
        marker->dontDisableOnDeselect = keepOnDeselect;
        object->setActive(true);
        frame();
        return marker;
    }

    std::shared_ptr<Platform::SceneObject> root = Platform::SceneObject::create("Menu");
    std::shared_ptr<Platform::EventSystem> events;
    std::shared_ptr<Platform::SceneObject> highlight = Platform::SceneObject::create("highlight");
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
};

TEST_F(ButtonSelectedGraphicTest, TheHighlightFollowsTheFirstSelectedButtonAndPlaysItsSound) {
    const auto shop = button("shop");
    shop->transform()->setPosition({10.0f, 20.0f, 0.0f});
    events->setSelectedGameObject(shop->sceneObject());
    EXPECT_TRUE(shop->selected);
    EXPECT_TRUE(highlight->activeSelf());
    EXPECT_EQ(highlight->transform()->position(), (Platform::Vector3{10.0f, 20.0f, 0.0f}));
    // The list must match in full, so a sound played twice would fail here.
    EXPECT_EQ(audio->played, std::vector<std::string>{"event:/UI/Select"});

    shop->transform()->setPosition({15.0f, 20.0f, 0.0f});
    // The highlight is placed again on a later frame, not only at the moment of selection, so it
    // follows a button that moves.
    frame();
    EXPECT_EQ(highlight->transform()->position(), (Platform::Vector3{15.0f, 20.0f, 0.0f}));

    // Selecting nothing deselects the current button, and without the keep setting this hides the
    // highlight as well.
    events->setSelectedGameObject(nullptr);
    EXPECT_FALSE(shop->selected);
    EXPECT_FALSE(highlight->activeSelf());
    // A click on the interactable button shows it again.
    events->tap(shop->sceneObject());
    EXPECT_TRUE(shop->selected);
    EXPECT_TRUE(highlight->activeSelf());
}

TEST_F(ButtonSelectedGraphicTest, KeepingOnDeselectAndDisablingClearTheSharedFlag) {
    const auto map = button("map", true);
    events->setSelectedGameObject(map->sceneObject());
    EXPECT_TRUE(ButtonSelectedGraphic::firstSelected());
    events->setSelectedGameObject(nullptr);
    EXPECT_FALSE(map->selected);
    // The keep setting spares only the highlight; the button's own selected state is cleared as
    // usual.
    EXPECT_TRUE(highlight->activeSelf());

    // Disabling is what gives up the shared flag here. Left up, it would still claim a first
    // selection by a button that is no longer enabled.
    map->setEnabled(false);
    EXPECT_FALSE(ButtonSelectedGraphic::firstSelected());
    // Enabled while its object holds the selection: shown and first again.
    events->setSelectedGameObject(map->sceneObject());
    // Hidden by hand, so that seeing it active later can only come from the enabling.
    highlight->setActive(false);
    map->setEnabled(true);
    EXPECT_TRUE(map->selected);
    EXPECT_TRUE(highlight->activeSelf());
    EXPECT_TRUE(ButtonSelectedGraphic::firstSelected());
}

class AlphaButtonTest : public ShellTest::ShellFixture {};

// The threshold is still 0 just after the component is added and becomes 0.1 within the next
// frame, so for that first moment see-through pixels still count as hits. From then on pixels with
// an alpha under 0.1 do not.
TEST_F(AlphaButtonTest, SeeThroughPixelsMissTheButton) {
    auto object = Platform::SceneObject::create("tv");
    const auto image = object->addComponent<Platform::Image>();
    object->addComponent<AlphaButton>();
    EXPECT_EQ(image->alphaHitTestMinimumThreshold, 0.0f);
    frame();
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.1f);
}

}  // namespace
