#include <gtest/gtest.h>

#include "framework/ui/input/GuiAudioManager.h"
#include "framework/ui/selection/HoverGraphic.h"
#include "framework/ui/selection/SelectedGraphic.h"
#include "platform/Transform.h"
#include "platform/ui/EventSystem.h"
#include "tests/ui/RecordingAudioManager.h"
#include "tests/ui/UiFixture.h"

namespace {

using LumHost::UI::HoverGraphic;
using LumHost::UI::SelectedGraphic;
using Platform::SceneObject;
using Platform::Vector3;

class MarkerFixture : public UiTest::UiFixture {
protected:
    MarkerFixture() {
        LumHost::UI::GuiAudioManager::setAudioManager(audio);
        marker->setActive(false);
    }
    ~MarkerFixture() override { LumHost::UI::GuiAudioManager::setAudioManager(nullptr); }

    template <class Marker>
    std::shared_ptr<Marker> widget(const std::string& name, Vector3 position = {}) {
        auto object = SceneObject::create(name);
        object->transform()->setPosition(position);
        auto component = object->addComponent<Marker>();
        component->graphic = marker;
        return component;
    }

    std::shared_ptr<SceneObject> marker = SceneObject::create("Marker");
    std::shared_ptr<Platform::EventSystem> events = SceneObject::create("EventSystem")->addComponent<Platform::EventSystem>();
    std::shared_ptr<UiTest::RecordingAudioManager> audio = std::make_shared<UiTest::RecordingAudioManager>();
};

using HoverGraphicTest = MarkerFixture;

TEST_F(HoverGraphicTest, PointerLeavingKeepsTheMarkerOnlyOnASelectedWidget) {
    auto a = widget<HoverGraphic>("A");
    frame();
    events->pointerEnter(a->sceneObject());
    EXPECT_TRUE(marker->activeSelf());
    events->pointerExit(a->sceneObject());
    EXPECT_FALSE(marker->activeSelf());
    events->setSelectedGameObject(a->sceneObject());
    events->pointerEnter(a->sceneObject());
    events->pointerExit(a->sceneObject());
    EXPECT_TRUE(marker->activeSelf());
    events->setSelectedGameObject(nullptr);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(HoverGraphicTest, WithoutHandleSelectSelectionDoesNotShowIt) {
    auto a = widget<HoverGraphic>("A");
    a->handleSelect = false;
    frame();
    events->setSelectedGameObject(a->sceneObject());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(a->selected);
}

TEST_F(HoverGraphicTest, ASharedMarkerStaysWithTheSelectedWidget) {
    auto first = widget<HoverGraphic>("First", {1, 0, 0});
    first->relocate = true;
    auto second = widget<HoverGraphic>("Second", {5, 0, 0});
    second->relocate = true;
    second->setEnabled(false);
    frame();
    events->setSelectedGameObject(first->sceneObject());
    second->setEnabled(true);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform()->position(), (Vector3{1, 0, 0}));
    // Disabling the unselected one leaves the marker alone too.
    second->setEnabled(false);
    EXPECT_TRUE(marker->activeSelf());
    first->setEnabled(false);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(HoverGraphicTest, ShowPlaysTheSoundAlsoWithoutMarkerAndReShowsOnLayoutCalls) {
    auto a = widget<HoverGraphic>("A");
    a->graphic = nullptr;
    a->onSelectSoundEvent = "ui/hover";
    frame();
    events->setSelectedGameObject(a->sceneObject());
    a->notifyRectTransformDimensionsChange();
    a->notifyTransformParentChanged();
    events->setSelectedGameObject(nullptr);
    a->notifyDidApplyAnimationProperties();  // no longer selected: no show
    EXPECT_EQ(audio->played, std::vector<std::string>(3, "ui/hover"));
}

TEST_F(HoverGraphicTest, ASelectedRelocatingMarkerFollowsItsWidgetWithinAFrame) {
    auto a = widget<HoverGraphic>("A", {2, 3, 0});
    a->relocate = true;
    frame();
    events->setSelectedGameObject(a->sceneObject());
    EXPECT_EQ(marker->transform()->position(), (Vector3{2, 3, 0}));
    a->transform()->setPosition({7, 3, 0});
    frame();
    EXPECT_EQ(marker->transform()->position(), (Vector3{7, 3, 0}));
}

using SelectedGraphicTest = MarkerFixture;

TEST_F(SelectedGraphicTest, DontDisableOnDeselectKeepsTheMarkerButStopsFollowing) {
    auto a = widget<SelectedGraphic>("A", {1, 1, 0});
    a->relocate = true;
    a->dontDisableOnDeselect = true;
    frame();
    events->setSelectedGameObject(a->sceneObject());
    events->setSelectedGameObject(nullptr);
    EXPECT_TRUE(marker->activeSelf());
    a->transform()->setPosition({4, 4, 0});
    frame();
    EXPECT_EQ(marker->transform()->position(), (Vector3{1, 1, 0}));
}

TEST_F(SelectedGraphicTest, HidesOnDeselectAndOnlyWhenDisabledWhileSelected) {
    auto a = widget<SelectedGraphic>("A");
    frame();
    events->setSelectedGameObject(a->sceneObject());
    EXPECT_TRUE(marker->activeSelf());
    events->setSelectedGameObject(nullptr);
    EXPECT_FALSE(marker->activeSelf());

    events->setSelectedGameObject(a->sceneObject());
    events->setEnabled(false);  // no event system: a disabled marker keeps its marker
    a->setEnabled(false);
    EXPECT_TRUE(marker->activeSelf());
    events->setEnabled(true);
    a->setEnabled(true);
    a->setEnabled(false);
    EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
