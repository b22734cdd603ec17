/*
 * Checks the binders that tie a model to sprites, colliders, lists, scrollbars, drags and
 * particles in the scene. Each test adds the platform component to an object, passes it through
 * binderOn to get a configured and started binder, then changes the model or sends input through
 * the event system. Results are read from the component itself, or from counters that countCalls
 * publishes on the model as callbacks. All binders in a test share one model, so a single change
 * reaches each of them that listens to that key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/element/ElementValues.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/scope/LumScope.h"
#include "game/shell/binders/BinderElements.h"
#include "game/shell/binders/GuiInfiniteScrollListBinder.h"
#include "game/shell/binders/GuiSwipeBinder.h"
#include "game/shell/binders/SpriteBinders.h"
#include "game/shell/binders/TweenBinders.h"
#include "game/shell/binders/WorldSpaceButtonBinder.h"
#include "game/shell/binders/WorldSpaceListBinder.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;
using LumEngine::Dynamic;
using LumEngine::observable::PropertyMapPtr;
using Platform::Vector2;

// A panel scope over one model, with binders on objects below it; the
// settings are set before a binder wakes, as a template sets them.
class WorldBindersTest : public ShellTest::ShellFixture {
protected:
    WorldBindersTest() {
        // Tests send taps and drags through EventSystem::current(), so one has to exist before
        // they run.
        root->addComponent<Platform::EventSystem>();
        scope->setProperty(model);
    }
    // The loader is static and would outlive the test, so it is cleared for the next one.
    ~WorldBindersTest() override { SpriteBinder::setSpriteLoader(nullptr); }

    template <class B, class Setup>
    std::shared_ptr<B> binderOn(const std::shared_ptr<Platform::SceneObject>& object, Setup setup) {
        // The object is parented first, so the binder finds the panel's scope on waking. It stays
        // inactive until setup has run, and the frame after activation lets the binder start
        // before it is returned. Components the binder needs must already be on the object.
        object->transform()->setParent(panel->transform());
        object->setActive(false);
        auto binder = object->addComponent<B>();
        setup(*binder);
        object->setActive(true);
        frame();
        return binder;
    }
    // Counts the calls of the callback published under key.
    int& countCalls(const std::string& key, std::vector<Dynamic>* lastArguments = nullptr) {
        // Each counter has its own allocation, so the returned reference and the pointer in the
        // callback stay valid when the vector grows.
        auto& count = counts.emplace_back(std::make_unique<int>(0));
        int* counter = count.get();
        // The callback writes through lastArguments on each call, so that vector must live as long
        // as calls can come. Null means the arguments are not wanted.
        model->set(key, LumHost::UI::boxCallback([counter, lastArguments](const Dynamic&, const std::vector<Dynamic>& arguments) {
                       ++*counter;
                       if (lastArguments) *lastArguments = arguments;
                   }));
        return *counter;
    }

    std::shared_ptr<Platform::SceneObject> root = Platform::SceneObject::create("Events");
    std::shared_ptr<Platform::SceneObject> panel = Platform::SceneObject::create("Panel");
    std::shared_ptr<LumHost::UI::LumScope> scope = panel->addComponent<LumHost::UI::LumScope>();
    std::shared_ptr<LumHost::UI::UIElement> model = std::make_shared<LumHost::UI::UIElement>();
    std::vector<std::unique_ptr<int>> counts;
};

TEST_F(WorldBindersTest, SpritesFollowTheirNameColourAndSizeUnlessLocked) {
    const auto sprite = Platform::Sprite::create("coin", nullptr);
    // The loader answers null for any name but "coin", which stands for a sprite that is missing.
    SpriteBinder::setSpriteLoader([sprite](const std::string& name) { return name == "coin" ? sprite : nullptr; });
    auto object = Platform::SceneObject::create("coin");
    const auto renderer = object->addComponent<Platform::SpriteRenderer>();
    binderOn<SpriteBinder>(object, [](SpriteBinder&) {});
    model->set("spriteName", std::string("coin"));
    EXPECT_EQ(renderer->sprite, sprite);
    model->set("color", LumHost::UI::boxed(Platform::Color(1.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_EQ(renderer->color, Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    model->set("spriteSizeProperty", LumHost::UI::boxed(Vector2{3.0f, 2.0f}));
    EXPECT_EQ(renderer->size, (Vector2{3.0f, 2.0f}));
    // A name without a sprite clears the one shown, and does not leave the old coin in place.
    model->set("spriteName", std::string("gone"));
    EXPECT_EQ(renderer->sprite, nullptr);
    EXPECT_THAT(log.errors(), ::testing::Contains("Sprite cannot be found: gone"));

    auto locked = Platform::SceneObject::create("locked");
    const auto lockedRenderer = locked->addComponent<Platform::SpriteRenderer>();
    // Both binders hear the same "spriteName". Only the unlocked one takes the coin again, while
    // the locked renderer stays empty.
    binderOn<SpriteBinder>(locked, [](SpriteBinder& b) { b.canChangeSprite = false; });
    model->set("spriteName", std::string("coin"));
    EXPECT_EQ(lockedRenderer->sprite, nullptr);
    EXPECT_EQ(renderer->sprite, sprite);

    // With no loader at all the error goes to lumLog, whereas a missing sprite is reported in log.
    SpriteBinder::setSpriteLoader(nullptr);
    model->set("spriteName", std::string("other"));
    EXPECT_THAT(lumLog.errors(), ::testing::Contains("Sprite Loader not initialized!"));
}

TEST_F(WorldBindersTest, AFillableSpriteScalesTheSizeItWasMadeWith) {
    auto object = Platform::SceneObject::create("bar");
    const auto renderer = object->addComponent<Platform::SpriteRenderer>();
    // The size must be set before the binder wakes, since it is remembered as the full size.
    renderer->size = {2.0f, 1.0f};
    binderOn<FillableSpriteBinder>(object, [](FillableSpriteBinder& b) { b.canChangeFillHorizontal = true; });
    auto fill = std::make_shared<WorldSpaceFillableSpriteElement>();
    (void)LumEngine::observable::Observable::attachSubMap(model, fill, std::string());
    fill->setFillHorizontal(0.5f);
    EXPECT_EQ(renderer->size, (Vector2{1.0f, 1.0f}));
    // Scaling starts from the remembered width of 2 and not from the current one. 0.5 gave 1, and
    // 1.0 now gives 2 again, where scaling the current width would have left it at 1.
    fill->setFillHorizontal(1.0f);
    EXPECT_EQ(renderer->size, (Vector2{2.0f, 1.0f}));
    fill->setFillVertical(0.5f);  // its switch is off
    EXPECT_EQ(renderer->size, (Vector2{2.0f, 1.0f}));
}

TEST_F(WorldBindersTest, AFlippableSpriteMirrorsOnTheAxesItMay) {
    auto object = Platform::SceneObject::create("worker");
    const auto renderer = object->addComponent<Platform::SpriteRenderer>();
    // Only the X switch is turned on, so the model's flipY below has no effect on the renderer.
    binderOn<FlippableSpriteBinder>(object, [](FlippableSpriteBinder& b) { b.canFlipX = true; });
    auto flip = std::make_shared<WorldSpaceFlippableSpriteElement>();
    (void)LumEngine::observable::Observable::attachSubMap(model, flip, std::string());
    flip->setFlipX(true);
    flip->setFlipY(true);
    EXPECT_TRUE(renderer->flipX);
    EXPECT_FALSE(renderer->flipY);
}

TEST_F(WorldBindersTest, AStatefulSpriteShowsTheFirstEntryOfTheStateOrNothing) {
    const auto locked = Platform::Sprite::create("locked", nullptr);
    const auto open = Platform::Sprite::create("open", nullptr);
    auto object = Platform::SceneObject::create("door");
    const auto renderer = object->addComponent<Platform::SpriteRenderer>();
    binderOn<StatefulSpriteBinder>(object, [&](StatefulSpriteBinder& b) {
        // One entry can name several states, separated by commas, and the space after a comma is
        // ignored, so "sealed" matches the first entry. "open" appears twice and the earlier entry
        // wins.
        b.sprites = {{"locked, sealed", locked}, {"open", open}, {"open", locked}};
    });
    model->set("state", std::string("open"));
    EXPECT_EQ(renderer->sprite, open);
    EXPECT_TRUE(renderer->enabled);
    model->set("state", std::string("sealed"));
    EXPECT_EQ(renderer->sprite, locked);
    // A state that no entry names clears the sprite and also disables the renderer. The next known
    // state has to enable it again.
    model->set("state", std::string("broken"));
    EXPECT_EQ(renderer->sprite, nullptr);
    EXPECT_FALSE(renderer->enabled);
}

TEST_F(WorldBindersTest, AWorldButtonClicksThroughItsEnabledColliderOnly) {
    std::vector<Dynamic> arguments;
    int& left = countCalls("leftClickCallback", &arguments);
    int& twice = countCalls("doubleClickCallback");
    int& right = countCalls("rightClickCallback");
    auto object = Platform::SceneObject::create("elevator");
    const auto collider = object->addComponent<Platform::BoxCollider2D>();
    const auto on = Platform::SceneObject::create("on");
    const auto off = Platform::SceneObject::create("off");
    binderOn<WorldSpaceButtonInteractableBinder>(object, [&](WorldSpaceButtonInteractableBinder& b) {
        b.canChangeInteractable = true;
        b.useDoubleClick = true;
        b.enableState = on;
        b.disableState = off;
    });
    const auto events = Platform::EventSystem::current();
    events->tap(object);
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(arguments.empty());
    // The second tap comes within the double-click time and counts as a double click in place of a
    // left click. That is why left is still 1 when it is checked further down.
    events->tap(object);
    EXPECT_EQ(twice, 1);
    events->tap(object, Platform::InputButton::Right);
    EXPECT_EQ(right, 1);

    // One model value switches the collider and swaps the two state objects. The tap is stopped
    // because the collider is disabled.
    model->set("interactable", false);
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    frame();
    frame();  // past the double-click time
    // Enough time passes that the next tap cannot pair with an earlier one. It would count as a
    // single left click if the collider let it through.
    for (int i = 0; i < 20; ++i) frame();
    events->tap(object);
    EXPECT_EQ(left, 1);
    model->set("interactable", true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // The same wait again, so that this tap is a left click and not half of a double click.
    for (int i = 0; i < 20; ++i) frame();
    events->tap(object);
    EXPECT_EQ(left, 2);

    // Without its collider the button logs and never fires.
    auto bare = Platform::SceneObject::create("bare");
    // This button shares the model, so a click on it would raise left. The count staying at 2
    // proves that none was sent.
    binderOn<WorldSpaceButtonBinder>(bare, [](WorldSpaceButtonBinder& b) { b.canChangeInteractable = true; });
    EXPECT_THAT(log.errors(), ::testing::Contains("Box Collider 2D is Null at SceneObject: bare"));
    events->tap(bare);
    EXPECT_EQ(left, 2);
}

TEST_F(WorldBindersTest, AWorldListSpacesItsItemsAndDeactivatesTheOnesGivenBack) {
    const auto row = Platform::SceneObject::createTemplate("Row");
    auto object = Platform::SceneObject::create("floors");
    const auto list = binderOn<WorldSpaceListBinder>(object, [&](WorldSpaceListBinder& b) {
        b.subUITemplate = row;
        b.spacingY = -1.5f;
    });
    auto items = LumEngine::observable::MutableSeq<PropertyMapPtr>::create();
    for (const char* name : {"a", "b", "c"}) {
        auto item = std::make_shared<LumHost::UI::UIElement>();
        item->set("name", std::string(name));
        items->add(item);
    }
    // The list is bound to a view of items, so the later removal reaches it without setting "list"
    // again.
    model->set("list", Dynamic(LumEngine::observable::Observable::toUISeq(items)));
    // Positions are read afresh on each call, because the list moves its items after a removal.
    const auto heights = [&list] {
        std::vector<float> ys;
        for (const auto& shown : list->subUIscope()) ys.push_back(shown->transform()->localPosition().y);
        return ys;
    };
    // The height is the index times spacingY: 0, then -1.5, then -3.0.
    EXPECT_THAT(heights(), ::testing::ElementsAre(0.0f, -1.5f, -3.0f));
    // Held before the removal, because the list no longer gives access to this object afterwards.
    const auto first = list->subUIscope().front()->sceneObject();
    // Removing "a" moves "b" from -1.5 to 0 and "c" from -3.0 to -1.5, so no gap is left.
    items->removeAt(0);
    EXPECT_THAT(heights(), ::testing::ElementsAre(0.0f, -1.5f));
    EXPECT_EQ(list->subUIscope().front()->getProperty("name").toString(), "b");
    EXPECT_FALSE(first->activeSelf());
}

TEST_F(WorldBindersTest, APagedListAsksForMoreEveryFrameNearItsEnd) {
    std::vector<Dynamic> arguments;
    int& asked = countCalls("scrollCallback", &arguments);
    auto barObject = Platform::SceneObject::create("bar");
    const auto bar = barObject->addComponent<Platform::Scrollbar>();
    binderOn<GuiInfiniteScrollListBinder>(Platform::SceneObject::create("shop"),
                                          [&](GuiInfiniteScrollListBinder& b) { b.scrollBar = bar; });
    // The binder may already have asked while it was starting, so only calls after this point are
    // counted.
    const int before = asked;
    // A low bar value is near the end of the list. The binder asks again on each frame while it
    // stays there, so two frames make two calls.
    bar->setValue(0.1f);
    frame();
    frame();
    EXPECT_EQ(asked - before, 2);
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[0].as<std::int32_t>(), 0);
    EXPECT_EQ(arguments[1].as<std::int32_t>(), 20);
    // The model's value runs opposite to the bar's: 0.0 puts the bar at 1.0. That is away from the
    // end, so the next frame asks for nothing.
    model->set("scrollValue", 0.0f);
    EXPECT_EQ(bar->value(), 1.0f);
    frame();
    EXPECT_EQ(asked - before, 2);
}

TEST_F(WorldBindersTest, OnlyRightwardOrUpwardSwipesPastTheThresholdCount) {
    // A case is a drag with its switches and expected outcome. The threshold is 50 on both axes,
    // so 60 to the right or 80 upward fires, 30 falls short, and 500 to the left does not count
    // however long it is.
    struct Case {
        const char* name;
        std::vector<Vector2> steps;  // the first step begins the drag
        bool horizontal;
        bool fires;
    };
    const std::vector<Case> cases = {
        {"right past", {{1, 0}, {60, 0}}, true, true},
        {"right short", {{1, 0}, {30, 0}}, true, false},
        {"left far", {{-1, 0}, {-500, 0}}, true, false},
        {"up past", {{0, 1}, {0, 80}}, true, true},
        {"right, horizontal off", {{1, 0}, {60, 0}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case publishes a new counter under the same key, so its count starts from zero and
        // earlier swipes do not matter.
        int& swiped = countCalls("dragClickCallback");
        auto object = Platform::SceneObject::create(c.name);
        binderOn<GuiSwipeBinder>(object, [&](GuiSwipeBinder& b) {
            b.swipeThreshold = {50.0f, 50.0f};
            // One flag sets both switches, so the upward case needs it on as well, and the last
            // case has both axes off.
            b.canDragHorizontal = c.horizontal;
            b.canDragVertical = c.horizontal;
        });
        Platform::EventSystem::current()->drag(object, c.steps);
        EXPECT_EQ(swiped, c.fires ? 1 : 0);
    }
}

TEST_F(WorldBindersTest, AParticleFadeSetsTheUpperStartColoursAlpha) {
    auto object = Platform::SceneObject::create("sparks");
    const auto particles = object->addComponent<Platform::ParticleSystem>();
    // The start colour is a range with a lower and an upper end. Different colours at the two ends
    // show which one the tween writes to.
    particles->startColor = {Platform::Color(0.0f, 0.0f, 0.0f, 1.0f), Platform::Color(1.0f, 0.5f, 0.0f, 1.0f)};
    const auto tween = binderOn<ParticleColorMaxAlphaTweenBinder>(object, [](ParticleColorMaxAlphaTweenBinder& b) {
        b.alphaCurve = Platform::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.0f}});
    });
    // The curve reaches 0 at time 1, so the upper colour's alpha becomes 0 while its red and green
    // stay. The lower colour keeps alpha 1.
    tween->doTween(1.0f);
    EXPECT_EQ(particles->startColor.colorMax, Platform::Color(1.0f, 0.5f, 0.0f, 0.0f));
    EXPECT_EQ(particles->startColor.colorMin, Platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace
