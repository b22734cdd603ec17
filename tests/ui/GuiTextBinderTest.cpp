/*
 * Binds text widgets to templates such as "Gold: {gold}" and checks how the shown text follows the
 * model. At its start the binder takes the widget's designed text as the template, subscribes to
 * each variable named in braces and fills the places; later writes redraw the text within the
 * call. The keys "text" and "template" act just where the binder's settings allow them.
 * Restarting, hiding, destroying and missing widgets are covered too, as each affects which
 * subscriptions are alive.
 */
#include <gtest/gtest.h>

#include "framework/ui/element/TextElement.h"
#include "framework/ui/scope/LumNamespaceScope.h"
#include "framework/ui/scope/LumScope.h"
#include "framework/ui/text/GuiTextBinder.h"
#include "platform/EngineLogCapture.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiFixture.h"

namespace {

using LumEngine::Dynamic;
using LumHost::UI::GuiTextBinder;
using LumHost::UI::LumScope;
using Lines = std::vector<std::string>;

class GuiTextBinderTest : public UiTest::UiFixture {
protected:
    // A text widget showing designed, with a binder, under the panel.
    std::shared_ptr<GuiTextBinder> textUnderPanel(const std::string& designed, const std::string& name = "label") {
        // The designed text has to be set before the binder starts, because that is when it is
        // read as the template.
        auto object = child(panel, name);
        object->addComponent<Platform::Text>()->text = designed;
        return object->addComponent<GuiTextBinder>();
    }
    [[nodiscard]] static std::string shown(const std::shared_ptr<GuiTextBinder>& binder) { return binder->myText->text; }

    // The order of these members matters: they are initialised in this order, and the scope is
    // added to the panel above it.
    std::shared_ptr<Platform::SceneObject> panel = Platform::SceneObject::create("Panel");
    std::shared_ptr<LumScope> scope = panel->addComponent<LumScope>();
    UiTest::MutablePropertyMapPtr model = modelOf({});
};

TEST_F(GuiTextBinderTest, FillsTheDesignedTemplateAndFollowsItsVariables) {
    model->set("gold", 5);
    scope->setProperty(model);
    auto binder = textUnderPanel("Gold: {gold} / {max}");
    frame();
    EXPECT_EQ(shown(binder), "Gold: 5 / ");  // max is missing: its place stays empty
    model->set("max", 10);
    EXPECT_EQ(shown(binder), "Gold: 5 / 10");
    model->set("gold", -7);
    EXPECT_EQ(shown(binder), "Gold: -7 / 10");
    model->set("max", 2.5f);
    EXPECT_EQ(shown(binder), "Gold: -7 / 2.5");
    model->remove("gold");  // not announced: the last value stays
    // Redraws the whole text, with the remembered -7 in the first place, and shows a boolean as
    // "True" with a capital.
    model->set("max", true);
    EXPECT_EQ(shown(binder), "Gold: -7 / True");
}

TEST_F(GuiTextBinderTest, AVariableMentionedTwiceFillsBothPlaces) {
    scope->setProperty(model);
    auto binder = textUnderPanel("{k}-{k}");
    frame();
    model->set("k", "x");
    EXPECT_EQ(shown(binder), "x-x");
}

TEST_F(GuiTextBinderTest, DottedVariablesReachMountedElementsAndNamespacesPrefixThem) {
    // One dotted key serves both texts: the first names it in full, the second finds it through
    // the namespace.
    model->set("reward.count", 3);
    scope->setProperty(model);
    auto direct = textUnderPanel("{reward.count} left", "direct");
    // The namespace scope is given no prefix here; the object's name "reward" supplies it, so
    // {count} below it reads "reward.count".
    auto rewardObject = child(panel, "reward");
    rewardObject->addComponent<LumHost::UI::LumNamespaceScope>();
    auto inner = child(rewardObject, "inner");
    inner->addComponent<Platform::Text>()->text = "x{count}";
    auto scoped = inner->addComponent<GuiTextBinder>();
    frame();
    EXPECT_EQ(shown(direct), "3 left");
    EXPECT_EQ(shown(scoped), "x3");
}

TEST_F(GuiTextBinderTest, ANullVariableValueEmptiesItsPlaceAndIsLogged) {
    Platform::EngineLogCapture logs;
    model->set("a", 1);
    scope->setProperty(model);
    auto binder = textUnderPanel("[{a}]");
    frame();
    // Null empties the place between the literal brackets instead of keeping the 1, and the error
    // names the variable and the widget's object.
    model->set("a", Dynamic());
    EXPECT_EQ(shown(binder), "[]");
    EXPECT_EQ(logs.errors(), Lines{"Null value passed to Variable: a"});
    EXPECT_EQ(logs.entries().back().contextName, "label");
}

TEST_F(GuiTextBinderTest, TextReplacesTheShownTextUntilTheNextVariableChange) {
    scope->setProperty(model);
    auto binder = textUnderPanel("n={n}");
    binder->canChangeText = true;
    frame();
    model->set("n", 1);
    // Replaces what is shown but not the template, so the next write of "n" draws "n={n}" again
    // and the override is lost.
    model->set("text", "override");
    EXPECT_EQ(shown(binder), "override");
    model->set("n", 2);
    EXPECT_EQ(shown(binder), "n=2");
}

TEST_F(GuiTextBinderTest, ANewTemplateStopsTheOldVariables) {
    model->set("old", "o");
    model->set("fresh", "f");
    scope->setProperty(model);
    auto binder = textUnderPanel("{old}");
    binder->canChangeTemplate = true;
    frame();
    EXPECT_EQ(shown(binder), "o");
    // The new variable is read at once, so "now f" appears without another write of "fresh", and
    // the subscription to "old" ends.
    model->set("template", "now {fresh}");
    EXPECT_EQ(shown(binder), "now f");
    model->set("old", "changed");
    EXPECT_EQ(shown(binder), "now f");
    model->set("fresh", "g");
    EXPECT_EQ(shown(binder), "now g");
}

TEST_F(GuiTextBinderTest, AnEmptyDesignedTextParsesNoTemplate) {
    model->set("text", "given");
    scope->setProperty(model);
    // Leaves canChangeText off, so the "given" already in the model does not reach it, while the
    // other text picks it up at start.
    auto plain = textUnderPanel("", "plain");
    auto followsText = textUnderPanel("", "followsText");
    followsText->canChangeText = true;
    frame();
    EXPECT_EQ(shown(plain), "");
    EXPECT_TRUE(plain->templatePieces().empty());
    EXPECT_EQ(shown(followsText), "given");
}

// A panel hidden at load before its texts started, shown in the middle of a
// frame: the texts are filled as it shows, not a frame later.
TEST_F(GuiTextBinderTest, ATextHiddenBeforeItStartedIsFilledWhenItIsShown) {
    model->set("message", "Saved.");
    scope->setProperty(model);
    auto binder = textUnderPanel("{message}");
    binder->sceneObject()->setActive(false);
    frame();
    EXPECT_EQ(shown(binder), "{message}");  // never shown: nothing to fill
    binder->sceneObject()->setActive(true);
    // Checked before the next frame: becoming active has to fill the text by itself.
    EXPECT_EQ(shown(binder), "Saved.");
    frame();  // the engine's own start changes nothing
    model->set("message", "Again.");
    EXPECT_EQ(shown(binder), "Again.");
}

TEST_F(GuiTextBinderTest, RestartSubscribesTheSameVariablesWithoutRereadingTheWidget) {
    model->set("v", 1);
    scope->setProperty(model);
    auto binder = textUnderPanel("v{v}");
    frame();
    // From here the binder stops following its variables, so the 2 written next is not shown until
    // restart() reads it.
    binder->markRestart();
    model->set("v", 2);
    EXPECT_EQ(shown(binder), "v1");
    // Restarting must use the template parsed earlier. If the widget were read again, this text
    // would become the template and "v2" would not appear.
    binder->myText->text = "ignored {other}";
    binder->restart();
    EXPECT_EQ(shown(binder), "v2");
    model->set("v", 3);
    EXPECT_EQ(shown(binder), "v3");
}

TEST_F(GuiTextBinderTest, DestroyingTheBinderStopsItsVariables) {
    scope->setProperty(model);
    auto binder = textUnderPanel("{a}{b}");
    binder->canChangeText = true;
    frame();
    Platform::destroyImmediate(binder->sceneObject());
    // Both variables and the "text" key must be gone from the scope; a key left behind would still
    // lead to a destroyed binder.
    EXPECT_EQ(scope->boardcaster()->monitoredKeys(), Lines{});
}

TEST_F(GuiTextBinderTest, WithoutAWidgetWritesAreLogged) {
    LumTest::LogCapture logs;
    scope->setProperty(model);
    auto object = child(panel, "bare");
    auto binder = object->addComponent<GuiTextBinder>();
    frame();
    EXPECT_FALSE(binder->getText().has_value());
    // Exactly one error is expected, so neither the start nor getText() may log the missing
    // widget; the attempt to write does.
    binder->changeTemplate("{x}");
    EXPECT_EQ(logs.errors(), Lines{"Text is Null at SceneObject: bare"});
}

TEST_F(GuiTextBinderTest, TheTextModelDrivesTheBinder) {
    auto element = LumHost::UI::TextElement::create();
    // The scope gets a text element in place of the plain map, so its setters have to arrive under
    // the keys the binder listens to.
    scope->setProperty(element);
    auto binder = textUnderPanel("designed");
    binder->canChangeText = true;
    binder->canChangeTemplate = true;
    frame();
    element->setTemplate("T:{x}");
    // "x" did not exist when the template was set, so the binder must already be subscribed to it
    // for the 4 to show.
    element->set("x", 4);
    EXPECT_EQ(shown(binder), "T:4");
    element->setText("plain");
    EXPECT_EQ(shown(binder), "plain");
}

TEST_F(GuiTextBinderTest, AValueOfTheWrongKindUnderTextIsACastError) {
    scope->setProperty(model);
    auto binder = textUnderPanel("");
    binder->canChangeText = true;
    frame();
    // Template variables accept numbers, but "text" takes a string and does not convert the 5. The
    // exception comes out of the write itself.
    EXPECT_THROW(model->set("text", 5), LumEngine::InvalidCastException);
}

}  // namespace
