/*
 * Simulates taps, drags, selection changes and key presses, and compares the exact order of the
 * handler calls they cause. Journal components append lines to the fixture's shared list, so
 * events on different objects end up in one sequence. The pointer tests look at click counts,
 * bubbling and eligibility. The selection tests look at nested requests, disabled handlers and
 * exceptions, using a log capture that has to exist before the action it observes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/EngineLogCapture.h"
#include "platform/ui/EventSystem.h"
#include "tests/ui/UiFixture.h"

namespace {

using Platform::EventSystem;
using Platform::PointerEventData;
using Strings = std::vector<std::string>;

// Writes every event it gets into a shared journal.
class Journal : public Platform::Behaviour,
                public Platform::IPointerDownHandler,
                public Platform::IPointerUpHandler,
                public Platform::IPointerClickHandler,
                public Platform::ISelectHandler,
                public Platform::IDeselectHandler,
                public Platform::IBeginDragHandler,
                public Platform::IDragHandler,
                public Platform::IEndDragHandler {
public:
    // Not owned, and used by note without a null check, so it must be set before the first event
    // arrives. The fixture's journal function does this.
    Strings* lines = nullptr;
    bool blockClick = false;
    std::function<void()> onSelected;

    void onPointerDown(PointerEventData& data) override { note("down" + std::to_string(data.clickCount)); }
    void onPointerUp(PointerEventData& data) override {
        note("up");
        // Release is delivered before click, so clearing the flag here is early enough to stop the
        // click.
        if (blockClick) data.eligibleForClick = false;
    }
    void onPointerClick(PointerEventData& data) override { note("click" + std::to_string(data.clickCount)); }
    void onSelect(Platform::BaseEventData&) override {
        note("select");
        if (onSelected) onSelected();
    }
    void onDeselect(Platform::BaseEventData&) override { note("deselect"); }
    void onBeginDrag(PointerEventData&) override { note("begin"); }
    void onDrag(PointerEventData&) override { note("drag"); }
    void onEndDrag(PointerEventData&) override { note("end"); }

private:
    void note(const std::string& line) { lines->push_back(name() + ":" + line); }
};

class EventSystemTest : public UiTest::UiFixture {
protected:
    std::shared_ptr<Journal> journal(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent = nullptr) {
        auto component = child(parent, name)->addComponent<Journal>();
        component->lines = &heard;
        return component;
    }

    std::shared_ptr<EventSystem> events = Platform::SceneObject::create("EventSystem")->addComponent<EventSystem>();
};

TEST_F(EventSystemTest, ReleaseComesBeforeClickAndQuickClicksCount) {
    auto a = journal("a");
    events->tap(a->sceneObject());
    // A gap of 0.1 seconds continues the click series and the next tap counts 2. The gap of 0.5
    // seconds further down starts again at 1.
    engine.runFor(0.1f);
    events->tap(a->sceneObject());
    engine.runFor(0.5f);
    events->tap(a->sceneObject());
    EXPECT_EQ(heard, (Strings{"a:down1", "a:up", "a:click1", "a:down2", "a:up", "a:click2", "a:down1", "a:up", "a:click1"}));
}

TEST_F(EventSystemTest, PressesBubbleUpAndADragOrAnIneligibleReleaseDoesNotClickButStillCounts) {
    auto parent = journal("p");
    auto leaf = child(parent->sceneObject(), "leaf");
    // The leaf has no handler, so its parent gets the events. The first move gives both begin and
    // drag, the second only drag. This press counts as the first click, so the tap after it
    // reports down2.
    events->drag(leaf, {{1, 0}, {1, 0}});
    parent->blockClick = true;
    events->tap(leaf);
    EXPECT_EQ(heard, (Strings{"p:down1", "p:begin", "p:drag", "p:drag", "p:up", "p:end", "p:down2", "p:up"}));
}

TEST_F(EventSystemTest, SelectionSendsDeselectThenSelectAndRefusesReentry) {
    auto a = journal("a");
    auto b = journal("b");
    events->setSelectedGameObject(a->sceneObject());
    // Selecting the current object again sends nothing, which is why a:select appears once below.
    events->setSelectedGameObject(a->sceneObject());
    // Asks for another selection from inside the select event. The request is refused and logged,
    // and b stays selected.
    b->onSelected = [&] { events->setSelectedGameObject(a->sceneObject()); };
    const Platform::EngineLogCapture log;
    events->setSelectedGameObject(b->sceneObject());
    EXPECT_EQ(heard, (Strings{"a:select", "a:deselect", "b:select"}));
    EXPECT_EQ(events->currentSelectedGameObject(), b->sceneObject());
    EXPECT_EQ(log.errors(), Strings{"Attempting to select while already selecting an object."});
}

TEST_F(EventSystemTest, DisabledHandlersAreSkippedAndAThrowingOneIsLogged) {
    auto a = journal("a");
    a->setEnabled(false);
    events->tap(a->sceneObject());
    EXPECT_TRUE(heard.empty());
    a->setEnabled(true);
    a->onSelected = [] { throw std::runtime_error("boom"); };
    const Platform::EngineLogCapture log;
    events->setSelectedGameObject(a->sceneObject());
    EXPECT_EQ(log.exceptions().size(), 1u);
    // The exception is caught and logged, and the selection made before the handler ran is kept.
    EXPECT_EQ(events->currentSelectedGameObject(), a->sceneObject());
}

TEST_F(EventSystemTest, SubmitAndCancelButtonsReachTheSelection) {
    struct Probe : Platform::Behaviour, Platform::ISubmitHandler, Platform::ICancelHandler {
        Strings* lines = nullptr;
        void onSubmit(Platform::BaseEventData&) override { lines->push_back("submit"); }
        void onCancel(Platform::BaseEventData&) override { lines->push_back("cancel"); }
    };
    auto probe = child(nullptr, "probe")->addComponent<Probe>();
    probe->lines = &heard;
    events->setSelectedGameObject(probe->sceneObject());
    engine.input().tapKey(Platform::KeyCode::Space);
    frame();
    engine.input().tapKey(Platform::KeyCode::Escape);
    frame();
    // An extra frame with no new key press, showing that cancel is not sent again.
    frame();
    EXPECT_EQ(heard, (Strings{"submit", "cancel"}));
    EXPECT_FALSE(engine.input().getButton("Submit"));
}

}  // namespace
