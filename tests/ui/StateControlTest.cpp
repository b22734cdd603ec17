/*
 * Follows a state from the model to the widgets. StateControl writes the state as text under the
 * key "state", raising a hook, an event and collection notices; the binders listen to that key and
 * switch child objects or sprites to match. The binder tests put a model on the scope, run a frame
 * so that the binder starts, and then change the state. Later changes take effect at once, with no
 * further frame.
 */
#include <gtest/gtest.h>

#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/state/ActiveInactiveState.h"
#include "framework/ui/state/GuiStatefulBinder.h"
#include "framework/ui/state/GuiStatefulImageBinder.h"
#include "framework/ui/state/StateButtonElement.h"
#include "framework/ui/state/StateControl.h"
#include "tests/ui/DisplayFixture.h"

namespace {

using LumEngine::Dynamic;
using namespace LumHost::UI;

// Numbering starts at 1, which leaves 0 as a value without a member name for the test below.
LUM_ENUM(Rarity, std::int32_t, rarity1 = 1, rarity2, rarity3, rarity4, rarity5, rarity6)
LUM_ENUM(ToggleButtonState, std::int32_t, btn_on, btn_off)

class StateControlTest : public UiTest::UiFixture {};

TEST_F(StateControlTest, WritesTheMemberNameOrTheNumber) {
    const auto rarity = StateControl<Rarity>::create();
    // The key is absent until the first setCurrentState, so a binder can tell "no state yet" from
    // a real one.
    EXPECT_FALSE(rarity->containsKey("state"));
    rarity->setCurrentState(Rarity::rarity3);
    EXPECT_EQ(rarity->get("state"), Dynamic("rarity3"));
    // No member has the value 0, so the number itself is written, as the text "0".
    rarity->setCurrentState(static_cast<Rarity>(0));
    EXPECT_EQ(rarity->get("state"), Dynamic("0"));
    // A plain integer state has no names at all and is written as its digits, sign included.
    const auto number = StateControl<std::int32_t>::create();
    number->setCurrentState(-1);
    EXPECT_EQ(number->get("state"), Dynamic("-1"));
    const auto button = StateButtonElement<ToggleButtonState>::create();
    button->setCurrentState(ToggleButtonState::btn_off);
    EXPECT_EQ(button->get("state"), Dynamic("btn_off"));
}

// Counts the hook's calls.
class CountingControl : public StateControl<ActiveInactiveState> {
public:
    int hooks = 0;
    void onChangeState(const ActiveInactiveState&) override { ++hooks; }
};

TEST_F(StateControlTest, TheSameStateAgainRepeatsEveryEffect) {
    const auto control = std::make_shared<CountingControl>();
    int raised = 0;
    // Kept in a named variable because the same procedure has to be handed to -= further down.
    const LumEngine::concurrent::Procedure<const ActiveInactiveState&> listener = [&](const ActiveInactiveState&) { ++raised; };
    control->onChangeStateEvent += listener;
    std::vector<std::string> notices;
    auto added = control->onAdded().register_([&](const std::string& key, const Dynamic&) { notices.push_back("add " + key); });
    auto updated = control->onUpdated().register_(
        [&](const std::string& key, const Dynamic&, const Dynamic&) { notices.push_back("update " + key); });
    control->setCurrentState(ActiveInactiveState::active);
    control->setCurrentState(ActiveInactiveState::active);
    // The first call adds the key and the second updates it, although the value is equal. The
    // event and the hook run both times too, so listeners must cope with repeats.
    EXPECT_EQ(notices, (std::vector<std::string>{"add state", "update state"}));
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(control->hooks, 2);
    control->onChangeStateEvent -= listener;
    control->setCurrentState(ActiveInactiveState::inactive);
    EXPECT_EQ(raised, 2);
}

class GuiStatefulBinderTest : public UiTest::DisplayFixture {};

TEST_F(GuiStatefulBinderTest, ShowsTheChildrenThatListTheState) {
    const auto control = StateControl<ActiveInactiveState>::create();
    control->setCurrentState(ActiveInactiveState::active);  // shown at once when the binder starts
    scope->setProperty(control);
    std::shared_ptr<Platform::SceneObject> on, off, cased;
    widget("look", [&](Platform::SceneObject& o) {
        // The callback receives a plain reference, while child() needs a shared pointer to the
        // parent; the transform supplies it.
        auto self = o.transform()->sceneObject();
        on = child(self, "active");
        // A child's name is a comma-separated list of states with the blanks around each entry
        // ignored, so this one is shown for "inactive" and for "locked".
        off = child(self, " inactive ,  locked ");
        cased = child(self, "Active");
        o.addComponent<GuiStatefulBinder>();
    });
    frame();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // Matching is case-sensitive: "Active" does not answer to "active".
    EXPECT_FALSE(cased->activeSelf());
    control->setCurrentState(ActiveInactiveState::inactive);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // Written straight to the key, past setCurrentState. The binder goes by the text alone, so it
    // needs no enum member.
    control->set("state", "locked");
    EXPECT_TRUE(off->activeSelf());
    // A state that no child lists hides them all.
    control->set("state", "gone");
    EXPECT_FALSE(on->activeSelf() || off->activeSelf() || cased->activeSelf());
}

TEST_F(GuiStatefulBinderTest, ANullStateFailsAndChangesNothing) {
    std::shared_ptr<Platform::SceneObject> on;
    auto object = widget("look", [&](Platform::SceneObject& o) {
        on = child(o.transform()->sceneObject(), "active");
        o.addComponent<GuiStatefulBinder>();
    });
    frame();
    model->set("state", "active");
    // The binder's exception travels out through set to the caller. It is thrown before any child
    // is switched, so the object and currentState() both stay at "active".
    EXPECT_THROW(model->set("state", Dynamic()), LumEngine::LumException);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_EQ(object->getComponent<GuiStatefulBinder>()->currentState(), "active");
}

class GuiStatefulImageBinderTest : public UiTest::DisplayFixture {};

TEST_F(GuiStatefulImageBinderTest, ShowsTheFirstListedSpriteOrNoneAndDisables) {
    const auto first = Platform::Sprite::create("first", nullptr);
    const auto second = Platform::Sprite::create("second", nullptr);
    const auto grey = Platform::Sprite::create("grey", nullptr);
    auto object = widget("icon", [&](Platform::SceneObject& o) {
        o.addComponent<Platform::Image>();
        // "normal" is listed by the first two entries and "grey" by the last two, so the order of
        // the entries decides which sprite is shown.
        o.addComponent<GuiStatefulImageBinder>()->sprites = {{"normal", first}, {"grey,normal", second}, {"grey", grey}};
    });
    const auto image = object->getComponent<Platform::Image>();
    int changes = 0;
    object->getComponent<GuiStatefulImageBinder>()->onStateChange = [&] { ++changes; };
    frame();
    model->set("state", "normal");
    EXPECT_EQ(image->sprite, first);
    model->set("state", "grey");
    // The second entry comes before the one that lists "grey" alone, so the third sprite is never
    // reached.
    EXPECT_EQ(image->sprite, second);
    model->set("state", "hidden");
    // An unlisted state clears the sprite and disables the image, so no blank rectangle is drawn.
    // The next listed state enables it again.
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_FALSE(image->enabled());
    model->set("state", "normal");
    EXPECT_EQ(image->sprite, first);
    EXPECT_TRUE(image->enabled());
    // One call per state set, the unlisted "hidden" included.
    EXPECT_EQ(changes, 4);
}

}  // namespace
