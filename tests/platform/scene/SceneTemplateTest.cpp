/*
 * Builds scene objects from JSON files written into a test resource folder and checks the
 * resulting tree, the references between its parts and the messages for bad input. A template is
 * loaded by its path without the extension, then either inspected directly or copied with
 * `instantiate`, so the checks cover both the template and a live copy. Faults met through the
 * resource loader give null and a logged error, while calling the parser directly throws
 * `TemplateError`.
 */
#include "platform/SceneTemplate.h"

#include <gtest/gtest.h>

#include "platform/EngineLogCapture.h"
#include "platform/Instantiate.h"
#include "platform/TemplateError.h"
#include "tests/platform/PngBytes.h"
#include "tests/platform/scene/ResourceFolder.h"

namespace {

using namespace Platform;
using PlatformTest::Marker;
using PlatformTest::Probe;

class SceneTemplateTest : public PlatformTest::ResourceFolder {};

TEST_F(SceneTemplateTest, BuildsTreeComponentsAndFields) {
    write("Icons/star.png", PlatformTest::pngBytes(1, 1, {Color::white()}));
    write("Towers/Tower.json", R"({
      "name": "Tower", "layer": 3, "tag": "Tower", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
      "components": [
        {"type": "Probe", "fields": {
           "count": 7, "speed": 2.5, "label": "big", "tint": "#FF8000", "ids": [4, 5],
           "stats": {"lives": 3, "speed": 1.5}, "curve": [[0, 0], [1, 10, 0, 0]],
           "target": {"ref": "Gun/Barrel"}, "buddy": {"ref": "Gun"}, "icon": "Icons/star"}},
        {"type": "Marker"}
      ],
      "children": [
        {"name": "Gun", "active": false,
         "components": [{"type": "Probe", "enabled": false, "fields": {"target": {"ref": ""}}}],
         "children": [{"name": "Barrel"}]}
      ]
    })");
    const auto tower = engine.resources().load<SceneObject>("Towers/Tower");
    // The later checks dereference the template, so a failed load has to end the test here.
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->isTemplate());
    EXPECT_EQ(engine.resources().load<SceneObject>("Towers/Tower"), tower);  // loaded once
    EXPECT_EQ(tower->layer(), 3);
    EXPECT_EQ(tower->tag(), "Tower");
    EXPECT_EQ(tower->transform()->localScale(), (Vector3{2, 2, 2}));
    // The angle is compared with a tolerance to allow for rounding, while values such as 2.5 and
    // 1.5 are exact in binary and can be compared directly.
    EXPECT_NEAR(tower->transform()->localEulerAngles().y, 90.0f, 1e-3f);

    const auto probe = tower->getComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->tint.toHexRgb(), "FF8000");
    EXPECT_EQ(probe->ids, (std::vector<int>{4, 5}));
    EXPECT_EQ(probe->stats, (PlatformTest::Stats{3, 1.5f}));
    // Halfway between the keys (0, 0) and (1, 10) the value is 5, both on a straight line and on a
    // smooth curve that is flat at its ends.
    EXPECT_FLOAT_EQ(probe->curve.evaluate(0.5f), 5.0f);
    const auto gun = tower->transform()->find("Gun")->sceneObject();
    // In the JSON the components stand before the children, so this path names an object that
    // comes later in the text. It can be resolved only once the tree exists.
    EXPECT_EQ(probe->target, tower->transform()->find("Gun/Barrel")->sceneObject());
    // The field's type decides what a `ref` yields: `target` received the scene object itself,
    // `buddy` the Probe found on the object named.
    EXPECT_EQ(probe->buddy, gun->getComponent<Probe>());
    ASSERT_NE(probe->icon, nullptr);
    EXPECT_EQ(probe->icon->texture()->width(), 1);
    EXPECT_NE(tower->getComponent<Marker>(), nullptr);
    EXPECT_FALSE(gun->activeSelf());
    EXPECT_FALSE(gun->getComponent<Probe>()->enabled());
    EXPECT_EQ(gun->getComponent<Probe>()->target, tower);

    const auto copy = instantiate(tower);
    // References inside the tree must follow the copy. If this still led to the template's Barrel,
    // changing the copy would alter the shared template.
    EXPECT_EQ(copy->getComponent<Probe>()->target, copy->transform()->find("Gun/Barrel")->sceneObject());
    // One entry after both the load and the copy shows that building the template woke no Probe.
    EXPECT_EQ(Probe::trail(), (std::vector<std::string>{"awake Tower children 1"}));  // the gun is inactive
}

TEST_F(SceneTemplateTest, NestedTemplateResources) {
    write("Parts/Wheel.json", R"({"name": "Wheel", "components": [{"type": "Probe", "fields": {"count": 1}}]})");
    write("Cart.json", R"({"name": "Cart", "components": [{"type": "Probe", "fields": {"target": {"resource": "Parts/Wheel"}}}]})");
    const auto cart = engine.resources().load<SceneObject>("Cart");
    ASSERT_NE(cart, nullptr);
    // A `resource` reference gives the same cached template that a direct load returns, not a copy
    // of it.
    EXPECT_EQ(cart->getComponent<Probe>()->target, engine.resources().load<SceneObject>("Parts/Wheel"));
}

TEST_F(SceneTemplateTest, FaultsAreReportedWithWhereTheyAre) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Each fragment must name the place as well as the fault, as in 'A/B' for a nested object or
    // "item 1" for the second list element. The value 3000000000 is a whole number but exceeds the
    // int maximum of 2147483647. The last case depends on the file name used in the loop: it
    // refers to "Bad", which is the template being loaded.
    const Case cases[] = {
        {R"({"name": "A", "colour": 1})", "object 'A', \"colour\": unknown key"},
        {R"({"name": "A", "layer": 40})", "a layer is 0 to 31"},
        {R"({"components": [{"type": "Nope"}]})", "component 'Nope': no component type of that name"},
        {R"({"components": [{"type": "Probe", "fields": {"cnt": 1}}]})", "unknown field 'cnt'"},
        {R"({"components": [{"type": "Probe", "fields": {"count": "x"}}]})", "field 'count': expected an integer"},
        {R"({"components": [{"type": "Probe", "fields": {"count": 3000000000}}]})", "field 'count': expected an integer"},
        {R"({"components": [{"type": "Probe", "fields": {"ids": [1, "2"]}}]})", "field 'ids': item 1"},
        {R"({"components": [{"type": "Probe", "fields": {"target": {"ref": "Missing"}}}]})", "no object at 'Missing'"},
        {R"({"children": [{"name": "C"}], "components": [{"type": "Probe", "fields": {"buddy": {"ref": "C"}}}]})",
         "has no component of the field's type"},
        {R"({"components": [{"type": "Probe", "fields": {"icon": "Icons/none"}}]})", "no resource 'Icons/none'"},
        {R"({"components": [{"type": "Marker", "fields": {"x": 1}}]})", "has no settable fields"},
        {R"({"components": [{"type": "Marker", "enabled": false}]})", "only behaviours can be disabled"},
        {R"({"name": "A", "children": [{"name": "B", "children": 3}]})", "object 'A/B': \"children\" must be a list"},
        {R"({"name": )", "not valid JSON"},
        {R"({"components": [{"type": "Probe", "fields": {"target": {"resource": "Bad"}}}]})", "refers to itself"},
    };
    for (const auto& c : cases) {
        write("Bad.json", c.json);
        engine.resources().setRoot(engine.resources().root());  // forget the last load
        // The capture has to exist before the load, because the load is what logs the error.
        const EngineLogCapture capture;
        EXPECT_EQ(engine.resources().load<SceneObject>("Bad"), nullptr) << c.json;
        EXPECT_TRUE(capture.contains(c.fragment)) << c.json << "\n" << (capture.errors().empty() ? "" : capture.errors()[0]);
    }
}

TEST_F(SceneTemplateTest, DepthIsBounded) {
    std::string deep = R"({"name": "n"})";
    // The loop wraps the innermost object kMaxDepth + 1 times, which gives kMaxDepth + 2 nested
    // objects, so the text is over the limit whether or not the root counts as a level.
    for (int i = 0; i < SceneTemplate::kMaxDepth + 1; ++i) deep = R"({"name": "n", "children": [)" + deep + "]}";
    EXPECT_THROW((void)SceneTemplate::parse(deep, engine.resources()), TemplateError);
}

}  // namespace
