/*
 * Checks how a renderer's property block and its material combine into the value that is drawn: a
 * value in the block wins, otherwise the material's is used, and a name found in neither gives
 * nullopt.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/rendering/SpriteRenderer.h"

namespace {

using namespace Platform;

constexpr const char* kFillPhase = "_FillPhase";

TEST(SpriteRendererTest, PropertyBlockOverridesTheMaterialForThisRendererOnly) {
    Engine engine;
    const auto object = SceneObject::create("Monster");
    const auto renderer = object->addComponent<SpriteRenderer>();
    Material flash("flash");
    flash.setFloat(kFillPhase, 0.0f);
    flash.setFloat("_Glow", 2.0f);
    renderer->setMaterial(flash);
    EXPECT_EQ(renderer->drawnFloat(kFillPhase), 0.0f);

    // Read, change, write back: the hit flash of a monster.
    MaterialPropertyBlock block;
    renderer->getPropertyBlock(block);
    // The block holds overrides only: the material's 0 does not show up in it, so the result is
    // nullopt and not 0.
    EXPECT_EQ(block.getFloat(kFillPhase), std::nullopt);
    block.setFloat(kFillPhase, 0.5f);
    renderer->setPropertyBlock(block);
    EXPECT_EQ(renderer->drawnFloat(kFillPhase), 0.5f);
    EXPECT_EQ(renderer->drawnFloat("_Glow"), 2.0f);       // not in the block: the material's
    EXPECT_EQ(renderer->material().getFloat(kFillPhase), 0.0f);  // the material itself is untouched
    EXPECT_EQ(renderer->drawnFloat("_Missing"), std::nullopt);

    // The flash ends the same way it began, by reading the block, writing 0 and setting it again.
    renderer->getPropertyBlock(block);
    block.setFloat(kFillPhase, 0.0f);
    renderer->setPropertyBlock(block);
    EXPECT_EQ(renderer->drawnFloat(kFillPhase), 0.0f);
}

}  // namespace
