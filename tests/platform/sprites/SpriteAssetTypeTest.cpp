/*
 * Packs a sprite's JSON into an asset bundle, loads it back and checks the resulting name,
 * rectangle and absent texture, then feeds the decoder malformed bytes that it must refuse with an
 * EngineException.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleFile.h"
#include "platform/sprites/SpriteAssetType.h"

namespace {

using namespace Platform;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(SpriteAssetTypeTest, ABundledSpriteIsItsRectangleAndBadBytesAreRefused) {
    Engine engine;
    SpriteAssetType::registerBundleType();
    // The second registration is deliberate: repeating it must neither fail nor disturb the
    // loading below.
    SpriteAssetType::registerBundleType();
    const auto bundle = AssetBundle::loadFromMemory(
        BundleFile{"main",
                   {{"Assets/Resources/Map/map_1.sprite", std::string(SpriteAssetType::kBundleType),
                     bytesOf(R"({"rect": [0, 0, 1428, 2720]})")}}}
            .encode());
    ASSERT_TRUE(bundle);
    const auto sprite = bundle->loadAsset<Sprite>("Assets/Resources/Map/map_1.sprite");
    ASSERT_TRUE(sprite);
    // The name comes from the asset path without its folders and extension, as the JSON holds only
    // a rectangle.
    EXPECT_EQ(sprite->name(), "map_1");
    EXPECT_EQ(sprite->rect(), (Rect{0, 0, 1428, 2720}));
    EXPECT_EQ(sprite->texture(), nullptr);

    // In turn: no JSON, no object, no "rect", three numbers instead of four, and a text among the
    // numbers.
    for (const char* bad : {"not json", "[]", R"({"size": [1, 2, 3, 4]})", R"({"rect": [1, 2, 3]})",
                            R"({"rect": [1, 2, 3, "x"]})"})
        EXPECT_THROW((void)SpriteAssetType::decode("bad", bytesOf(bad)), EngineException) << bad;
}

}  // namespace
