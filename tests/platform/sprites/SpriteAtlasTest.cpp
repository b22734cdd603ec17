/*
 * Covers sprite atlases and the events that ask for and announce them. The atlas tests decode JSON
 * directly, and once more through an encoded bundle, where the type has to be registered before
 * the asset is loaded. The event test adds listeners, sends a request and a registration past
 * them, removes them and compares one shared log of what was heard. Its listeners live in static
 * state, so it resets that first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleFile.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/sprites/SpriteAtlasEvents.h"

namespace {

using namespace Platform;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(SpriteAtlasTest, DecodesItsSpritesAndFindsThemByName) {
    // The atlas takes its name from the first argument, not from the JSON. Two entries share the
    // name "coin", so the lookup below can show which one wins.
    const auto atlas =
        SpriteAtlas::decode("game", bytesOf(R"({"sprites": [{"name": "coin", "rect": [1, 2, 30, 40]},
                                                         {"name": "gem", "rect": [0, 0, 8, 8]},
                                                         {"name": "coin", "rect": [5, 5, 5, 5]}]})"));
    EXPECT_EQ(atlas->name(), "game");
    // Duplicates are kept and counted, although a lookup by name reaches just the first of them.
    EXPECT_EQ(atlas->spriteCount(), 3);
    const auto coin = atlas->getSprite("coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->rect(), (Rect{1, 2, 30, 40}));  // the first of that name
    // An unknown name gives an empty pointer and does not throw.
    EXPECT_FALSE(atlas->getSprite("ruby"));
}

TEST(SpriteAtlasTest, RefusesBytesThatAreNoAtlas) {
    // A single faulty entry is enough to refuse the whole atlas: a missing rect, a rect of three
    // numbers, a name that is a number, or a coordinate that is a text.
    for (const char* bad : {"not json", "[]", R"({"list": []})", R"({"sprites": [{"name": "a"}]})",
                            R"({"sprites": [{"name": "a", "rect": [1, 2, 3]}]})",
                            R"({"sprites": [{"name": 4, "rect": [1, 2, 3, 4]}]})",
                            R"({"sprites": [{"name": "a", "rect": [1, 2, 3, "x"]}]})"}) {
        EXPECT_THROW((void)SpriteAtlas::decode("bad", bytesOf(bad)), EngineException) << bad;
    }
}

TEST(SpriteAtlasTest, BundlesHoldAtlasesOnceTheTypeIsRegistered) {
    Engine engine;
    SpriteAtlas::registerBundleType();
    // Registering again must be harmless, so callers need not track whether it was done.
    SpriteAtlas::registerBundleType();
    const auto bundle = AssetBundle::loadFromMemory(
        BundleFile{"main",
                   {{"Assets/Resources/Atlas/game.spriteatlas", std::string(SpriteAtlas::kBundleType),
                     bytesOf(R"({"sprites": [{"name": "coin", "rect": [0, 0, 4, 4]}]})")}}}
            .encode());
    ASSERT_TRUE(bundle);
    const auto atlas = bundle->loadAsset<SpriteAtlas>("Assets/Resources/Atlas/game.spriteatlas");
    ASSERT_TRUE(atlas);
    // Here the name is derived from the path: "Assets/Resources/Atlas/game.spriteatlas" gives
    // "game".
    EXPECT_EQ(atlas->name(), "game");
    EXPECT_TRUE(atlas->getSprite("coin"));
}

TEST(SpriteAtlasEventsTest, ListenersHearRequestsAndRegistrationsUntilRemoved) {
    SpriteAtlasEvents::resetForTests();
    std::vector<std::string> heard;
    // A request listener gets the tag and a callback to hand the atlas to. This one answers at
    // once, so "got game" is logged before requestAtlas returns.
    const auto request = SpriteAtlasEvents::addRequestListener(
        [&](const std::string& tag, const SpriteAtlasEvents::AtlasCallback& callback) {
            heard.push_back("request " + tag);
            callback(SpriteAtlas::create(tag, {}));
        });
    const auto registered = SpriteAtlasEvents::addRegisteredListener(
        [&](const std::shared_ptr<SpriteAtlas>& atlas) { heard.push_back("registered " + atlas->name()); });
    // The count covers both kinds of listener, one of each here.
    EXPECT_EQ(SpriteAtlasEvents::listenerCount(), 2u);

    SpriteAtlasEvents::requestAtlas("game", [&](const std::shared_ptr<SpriteAtlas>& atlas) {
        heard.push_back("got " + atlas->name());
    });
    SpriteAtlasEvents::registerAtlas(SpriteAtlas::create("floor", {}));
    SpriteAtlasEvents::removeRequestListener(request);
    SpriteAtlasEvents::removeRegisteredListener(registered);
    // An id other than the two returned above must be ignored.
    SpriteAtlasEvents::removeRegisteredListener(999);
    // With the request listener gone nobody answers, so this request must leave the log unchanged.
    SpriteAtlasEvents::requestAtlas("game", [](const std::shared_ptr<SpriteAtlas>&) {});

    // An atlas delivered through a request's callback is not announced as registered: "game"
    // appears as requested and got, and only "floor", which went through registerAtlas, as
    // registered.
    EXPECT_EQ(heard, (std::vector<std::string>{"request game", "got game", "registered floor"}));
    EXPECT_EQ(SpriteAtlasEvents::listenerCount(), 0u);
}

}  // namespace
