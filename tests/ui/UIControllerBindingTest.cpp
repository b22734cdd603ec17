#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/element/TextElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/list/GuiListBinder.h"
#include "framework/ui/list/ListBinderResourceManager.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/panel/LumUIPanel.h"
#include "framework/ui/panel/UIController.h"
#include "framework/ui/scope/LumNamespaceScope.h"
#include "framework/ui/text/GuiTextBinder.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "framework/ui/timer/GuiTimerBinder.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Text.h"
#include "tests/ui/PanelFixture.h"

namespace {

using namespace LumHost::UI;
using LumEngine::observable::Observable::attachSubMap;
using Lines = std::vector<std::string>;
using LumEngine::Dynamic;

constexpr const char* kRoot = R"({"name": "UIRoot"})";
constexpr const char* kItemRow = R"({"name": "item_row", "components": [
    {"type": "Platform.Text", "fields": {"text": "{name} x{count}"}},
    {"type": "LumHost.UI.GuiTextBinder"}]})";
constexpr const char* kShopPanel = R"json({"name": "shop_panel",
  "components": [{"type": "LumHost.UI.LumUIPanel"}],
  "children": [
    {"name": "Title", "components": [
        {"type": "Platform.Text", "fields": {"text": "{title} ({gold} gold)"}},
        {"type": "LumHost.UI.GuiTextBinder"}]},
    {"name": "header", "components": [
        {"type": "LumHost.UI.LumNamespaceScope"},
        {"type": "Platform.Text", "fields": {"text": "designed"}},
        {"type": "LumHost.UI.GuiTextBinder", "fields": {"canChangeText": true}}]},
    {"name": "offer", "components": [
        {"type": "LumHost.UI.LumNamespaceScope"},
        {"type": "Platform.Text", "fields": {"text": "Ends in {MM:SS}"}},
        {"type": "LumHost.UI.GuiTimerBinder", "fields": {"timerFormat": 2, "useTemplate": true}}]},
    {"name": "items", "components": [
        {"type": "LumHost.UI.LumNamespaceScope"},
        {"type": "LumHost.UI.GuiListBinder", "fields": {"subUITemplate": {"resource": "UI/Shop/item_row"}}}]}
  ]})json";

class ShopPanel : public UIPanelElement {
public:
    std::shared_ptr<TextElement> header = std::make_shared<TextElement>();
    std::shared_ptr<CountdownTimer> offer = CountdownTimer::create();
    std::shared_ptr<UISequence<UIElement>> items = UISequence<UIElement>::create();
    LumEngine::observable::MutableSeqPtr<std::shared_ptr<UIElement>> rows =
        LumEngine::observable::MutableSeq<std::shared_ptr<UIElement>>::create();
    std::vector<LumEngine::concurrent::Procedure<>> mounts;
};

std::shared_ptr<UIElement> rowOf(const std::string& name, int count) {
    auto row = UIElement::create();
    row->set("name", name);
    row->set("count", count);
    return row;
}

class UIControllerBindingTest : public UiTest::PanelFixture {
protected:
    UIControllerBindingTest() {
        auto& factory = Platform::ComponentFactory::instance();
        factory.add<Platform::Text>();
        factory.add<GuiTextBinder>();
        factory.add<GuiTimerBinder>();
        factory.add<LumNamespaceScope>();
        static_cast<void>(templateOf(kRoot, "LocalUI/UIRoot"));
        static_cast<void>(templateOf(kItemRow, "UI/Shop/item_row"));
        static_cast<void>(templateOf(kShopPanel, "UI/Shop/shop_panel"));
    }

    [[nodiscard]] std::string textOf(const std::string& path) const {
        const auto found = copy->transform()->find(path);
        return found ? found->getComponent<Platform::Text>()->text : "(missing " + path + ")";
    }
    [[nodiscard]] Lines rowTexts() const {
        Lines texts;
        const auto list = copy->transform()->find("items");
        for (int i = 0; i < list->childCount(); ++i) texts.push_back(list->getChild(i)->getComponent<Platform::Text>()->text);
        return texts;
    }

    std::shared_ptr<Platform::SceneObject> copy;
};

TEST_F(UIControllerBindingTest, APanelFromATemplateFollowsItsModelUnderTheVirtualClock) {
    UIController& ui = UIController::instance();
    copy = loadPanelUnderRoot("UI/Shop/shop_panel");
    ASSERT_TRUE(copy);

    auto model = std::make_shared<ShopPanel>();
    model->set("title", "Shop");
    model->set("gold", 120);
    model->header->setText("Welcome");
    model->items->setSequence(model->rows);
    model->rows->add(rowOf("Gem", 3));
    model->rows->add(rowOf("Coin", 10));
    model->mounts = {attachSubMap(model, model->header, std::string("header")),
                     attachSubMap(model, model->offer, std::string("offer")),
                     attachSubMap(model, model->items, std::string("items"))};
    int timeUps = 0;
    model->offer->setTimeUpCallback([&timeUps] { ++timeUps; });
    model->showPanel();
    ui.attachUI("shop_panel", model);
    frame();  // the panel claims its name; the binders start
    frame();  // the binders inside the list's copies start

    EXPECT_EQ(textOf("Title"), "Shop (120 gold)");
    EXPECT_EQ(textOf("header"), "Welcome");
    EXPECT_EQ(rowTexts(), (Lines{"Gem x3", "Coin x10"}));
    const auto itemTemplate = copy->transform()->find("items")->getComponent<GuiListBinder>()->subUI();
    const auto& pool = *ListBinderResourceManager::instance().poolOf(itemTemplate);
    EXPECT_EQ(pool.generatedNum(), 2);

    // Texts and text templates follow the model.
    model->set("gold", 95);
    model->header->setText("Sale!");
    model->rows->get(0)->set("count", 4);
    EXPECT_EQ(textOf("Title"), "Shop (95 gold)");
    EXPECT_EQ(textOf("header"), "Sale!");
    EXPECT_EQ(rowTexts(), (Lines{"Gem x4", "Coin x10"}));

    // The list follows the sequence with pooled copies.
    model->rows->removeAt(0);
    EXPECT_EQ(rowTexts(), (Lines{"Coin x10"}));
    EXPECT_EQ(pool.count(), 1);
    model->rows->add(rowOf("Ore", 7));
    frame();
    EXPECT_EQ(rowTexts(), (Lines{"Coin x10", "Ore x7"}));
    EXPECT_EQ(pool.generatedNum(), 2);  // the returned copy was taken again

    // The countdown runs on the engine's clock and ends once.
    model->offer->start(90.0);
    engine.runFor(30.0f);
    EXPECT_EQ(textOf("offer"), "Ends in 01:00");
    engine.runFor(61.0f);
    EXPECT_EQ(textOf("offer"), "Ends in 00:00");
    EXPECT_EQ(timeUps, 1);
}

}  // namespace
