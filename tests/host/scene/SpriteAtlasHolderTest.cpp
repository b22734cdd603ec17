/*
 * Checks the sprite atlas component from two sides: its static registry, which is empty at the
 * start and whose loading throws, and its fields, which a scene template fills from JSON. Data
 * runs from the engine's resources through the parsed template into the instantiated copy, and the
 * copy is what gets checked.
 */
#include "framework/host/scene/SpriteAtlasHolder.h"

#include <gtest/gtest.h>

#include "framework/foundation/LumException.h"
#include "framework/host/scene/SceneComponentTypes.h"
#include "platform/Engine.h"
#include "platform/Instantiate.h"
#include "platform/SceneTemplate.h"

namespace {

using LumHost::SpriteAtlasHolder;

TEST(SpriteAtlasHolderTest, RegistryStartsEmptyAndLoadingIsNotBuilt) {
    std::shared_ptr<Platform::Sprite> sprite;
    EXPECT_FALSE(SpriteAtlasHolder::tryGetSprite("icon", sprite));
    EXPECT_EQ(sprite, nullptr);
    EXPECT_TRUE(SpriteAtlasHolder::holders().empty());
    EXPECT_THROW((void)SpriteAtlasHolder::loadAtlasHolder("atlas"), LumEngine::NotImplementedException);
}

TEST(SpriteAtlasHolderTest, TemplatesSetItsFieldsAndCopiesKeepThem) {
    Platform::Engine engine;
    // Done before the parse because the template names its component by type text.
    LumHost::addSceneComponentTypes();
    LumHost::addSceneComponentTypes();  // again: no harm
    const auto texture = Platform::Texture2D::create(4, 4, "atlas");
    // The path has to be filled before the parse: the sprites array below refers to this entry by
    // the same text.
    engine.resources().add("Atlas/Icons", Platform::Sprite::create("icon", texture));
    const auto atlas = Platform::SceneTemplate::parse(
        R"({"name": "Atlas", "components": [{"type": "SpriteAtlasHolder",
            "fields": {"atlasName": "Icons", "sprites": ["Atlas/Icons", null]}}]})",
        engine.resources());
    const auto holder = Platform::instantiate(atlas)->getComponent<SpriteAtlasHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->atlasName, "Icons");
    ASSERT_EQ(holder->sprites.size(), 2u);
    EXPECT_EQ(holder->sprites[0]->texture(), texture);
    // A null in the array keeps its place, so the list has two elements and code that walks it
    // must expect empty ones.
    EXPECT_EQ(holder->sprites[1], nullptr);
}

}  // namespace
