/*
 * Checks a material's named parameters and texture slots, first set through its methods and then
 * filled from JSON by the template reader. Parameters are kept by name and type, and a texture
 * slot has to exist before its scale or offset can be changed.
 */
#include "platform/Material.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/TemplateField.h"

namespace {

using Platform::Color;
using Platform::Material;
using Platform::Vector2;

TEST(MaterialTest, ParametersByNameAndTextureSlots) {
    Material material("m");
    EXPECT_EQ(material.color(), Color::white());
    material.setFloat("_Glow", 0.5f);
    material.setColor(Color::red());
    EXPECT_EQ(material.getFloat("_Glow"), 0.5f);
    // The name exists, but as a float: asking for it as an int gives an empty optional, not a
    // converted value.
    EXPECT_FALSE(material.getInt("_Glow").has_value());
    // The colour set without a name is the one stored under kMainColor.
    EXPECT_EQ(material.getColor(Material::kMainColor), Color::red());

    EXPECT_FALSE(material.setTextureScale("_MainTex", {2, 2}));  // no such slot: nothing changes
    EXPECT_FALSE(material.hasTexture("_MainTex"));
    // Setting even a null texture creates the slot, which is why the offset can be set next; the
    // scale starts at one.
    material.setTexture("_MainTex", nullptr);
    EXPECT_TRUE(material.setTextureOffset("_MainTex", {0.5f, 0}));
    EXPECT_EQ(material.getTextureProperty("_MainTex")->offset, (Vector2{0.5f, 0}));
    EXPECT_EQ(material.getTextureProperty("_MainTex")->scale, Vector2::one());

    Material copy = material;
    EXPECT_EQ(copy, material);
    // Changes the copy alone. If the two shared their parameters, they would still compare equal
    // below.
    copy.setInt("_Mode", 1);
    EXPECT_NE(copy, material);
}

TEST(MaterialTest, ReadFromATemplateValue) {
    Platform::Engine engine;
    const Platform::TemplateReader reader(engine.resources(), nullptr);
    Material material;
    // The colour text has no alpha digits, yet must equal Color::green(). The null texture still
    // makes a slot, so its scale can be read back.
    Platform::TemplateField<Material>::read(nlohmann::json::parse(R"({
        "name": "Glow", "color": "#00FF00", "floats": {"_Glow": 2}, "ints": {"_Mode": 3},
        "vectors": {"_Wind": [1, 0, 0, 0]}, "textures": {"_MainTex": {"texture": null, "scale": [2, 1]}}})"),
                                            material, reader);
    EXPECT_EQ(material.name(), "Glow");
    EXPECT_EQ(material.color(), Color::green());
    EXPECT_EQ(material.getInt("_Mode"), 3);
    EXPECT_EQ(material.getTextureProperty("_MainTex")->scale, (Vector2{2, 1}));
    // An unknown key is an error and not skipped, so a misspelt name in a template gets noticed.
    EXPECT_THROW(Platform::TemplateField<Material>::read(nlohmann::json::parse(R"({"colour": 1})"), material, reader),
                 Platform::TemplateError);
}

}  // namespace
