/*
 * Writes shader parameters, tiling and offset into a material element and checks that the binder
 * carries them over to the material of the raw image beside it. The element is the scope's
 * property, so a write on it reaches the binder at once, and the tests read the result straight
 * from the material. Values of a kind the binder does not apply are logged and skipped, and
 * texture slots the material lacks are not created.
 */
#include <gtest/gtest.h>

#include "framework/ui/display/GuiMaterialBinder.h"
#include "framework/ui/element/ElementValues.h"
#include "framework/ui/element/MaterialElement.h"
#include "platform/EngineLogCapture.h"
#include "platform/Vector4.h"
#include "tests/ui/DisplayFixture.h"

namespace {

using LumHost::UI::GuiMaterialBinder;
using LumHost::UI::MaterialElement;
using Platform::Color;
using Platform::Vector2;

class GuiMaterialBinderTest : public UiTest::DisplayFixture {
protected:
    // The "_MainTex" slot is set up with a null texture, because tiling and offset apply just to
    // slots that exist. The three settings are switched on while the widget is built, before the
    // frame in which the binder starts.
    GuiMaterialBinderTest() {
        scope->setProperty(element);
        auto object = widget("screen", [](Platform::SceneObject& o) {
            auto image = o.addComponent<Platform::RawImage>();
            image->material->setTexture("_MainTex", nullptr);
            auto binder = o.addComponent<GuiMaterialBinder>();
            binder->canChangeTilingScale = binder->canChangeTilingOffset = binder->canChangeParameter = true;
        });
        material = object->getComponent<Platform::RawImage>()->material;
        frame();
    }

    std::shared_ptr<MaterialElement> element = MaterialElement::create();
    std::shared_ptr<Platform::Material> material;
};

TEST_F(GuiMaterialBinderTest, TakesTheRawImagesMaterial) {
    EXPECT_EQ(panel->transform()->find("screen")->sceneObject()->getComponent<GuiMaterialBinder>()->myMaterial, material);
}

TEST_F(GuiMaterialBinderTest, ParametersApplyByKindAndOthersAreLoggedAndSkipped) {
    Platform::EngineLogCapture logs;
    element->setParameter("_Glow", 0.5f);
    // Second of five writes: the text entry is in the map for writes two to five, which gives the
    // four errors counted below.
    element->setParameter("_Label", "gold");
    // An int is stored as an int and read back with getInt, apart from the float path of "_Glow".
    element->setParameter("_Steps", 3);
    element->setParameter("_Tint", LumHost::UI::boxed(Color::red()));
    element->setParameter("_Wave", LumHost::UI::boxed(Platform::Vector4{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(material->getFloat("_Glow"), 0.5f);
    EXPECT_EQ(material->getInt("_Steps"), 3);
    EXPECT_EQ(material->getColor("_Tint"), Color::red());
    EXPECT_EQ(material->getVector("_Wave"), (Platform::Vector4{1.0f, 2.0f, 3.0f, 4.0f}));
    // The whole map is applied on every write, so the text entry is logged each time from its write on.
    ASSERT_EQ(logs.errors().size(), 4u);
    EXPECT_EQ(logs.errors()[0], "Unknown Parameter Type: System.String");
    EXPECT_EQ(logs.entries()[0].contextName, "screen");
}

TEST_F(GuiMaterialBinderTest, HandleTypesAreNamedInTheLog) {
    Platform::EngineLogCapture logs;
    // Boxed like the colour and the four-part vector above, but a two-part vector is not among the
    // kinds applied. The full type name is not pinned down; the message just has to contain
    // "Vector2".
    element->setParameter("_Offset", LumHost::UI::boxed(Vector2{1.0f, 1.0f}));
    ASSERT_EQ(logs.errors().size(), 1u);
    EXPECT_NE(logs.errors()[0].find("Vector2"), std::string::npos) << logs.errors()[0];
}

TEST_F(GuiMaterialBinderTest, TilingAndOffsetChangeOnlyExistingTextureSlots) {
    element->setTilingScale("_MainTex", {2.0f, 3.0f});
    // Scale and offset are written separately, so the offset must leave the scale of 2, 3 from the
    // line before untouched.
    element->setTilingOffset("_MainTex", {0.5f, 0.25f});
    element->setTilingScale("_Mask", {9.0f, 9.0f});
    const auto slot = material->getTextureProperty("_MainTex");
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(slot->scale, (Vector2{2.0f, 3.0f}));
    EXPECT_EQ(slot->offset, (Vector2{0.5f, 0.25f}));
    // The write for "_Mask" must not add a slot as a side effect.
    EXPECT_FALSE(material->hasTexture("_Mask"));
}

}  // namespace
