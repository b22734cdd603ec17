/*
 * Runs one panel from its JSON description to the screen objects and back. The fixture registers
 * the templates and a sprite loader, the test loads the panel and builds a model whose parts are
 * attached under the names of the panel's scopes, and the binders carry values from model to
 * widgets and taps from button to model. Binders start during frames, so the test must run frames
 * between attaching, showing and checking.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/UIComponentTypes.h"
#include "framework/ui/display/GuiImageBinder.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/panel/UIController.h"
#include "platform/Sprite.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/PanelFixture.h"

namespace {

using namespace LumHost::UI;
using LumEngine::observable::Observable::attachSubMap;
using SpritePtr = std::shared_ptr<Platform::Sprite>;
using Lines = std::vector<std::string>;

constexpr const char* kRoot = R"({"name": "UIRoot"})";
// The text is a pattern filled from the row's model: a count of 3 shows as "x3".
constexpr const char* kBagItem = R"json({"name": "bag_item",
  "components": [{"type": "Platform.Image"}, {"type": "LumHost.UI.GuiImageBinder"}],
  "children": [{"name": "count", "components": [
      {"type": "Platform.Text", "fields": {"text": "x{count}"}},
      {"type": "LumHost.UI.GuiTextBinder"}]}]})json";
// An icon, a fill bar, a list and a button, each under the scope of its name;
// the plain binder on the root shows and hides the whole panel.
constexpr const char* kBagPanel = R"json({"name": "bag_panel",
  "components": [{"type": "LumHost.UI.LumUIPanel"}, {"type": "LumHost.UI.GuiBinder"}],
  "children": [
    {"name": "icon", "components": [
        {"type": "LumHost.UI.LumNamespaceScope"},
        {"type": "Platform.Image"},
        {"type": "LumHost.UI.GuiImageBinder"}]},
    {"name": "xp", "components": [
        {"type": "LumHost.UI.LumNamespaceScope"},
        {"type": "Platform.Image", "fields": {"fillAmount": 0, "color": "#40C0FF"}},
        {"type": "LumHost.UI.GuiImageFillBinder"}]},
    {"name": "items", "components": [
        {"type": "LumHost.UI.LumNamespaceScope"},
        {"type": "LumHost.UI.GuiListBinder", "fields": {"subUITemplate": {"resource": "UI/Bag/bag_item"}}}]},
    {"name": "buy", "components": [
        {"type": "LumHost.UI.LumNamespaceScope"},
        {"type": "Platform.Button"},
        {"type": "LumHost.UI.GuiButtonBinder", "fields": {"canChangeInteractable": true}}]}
  ]})json";

// The model behind the panel. Its parts reach the widgets only once the test attaches each of them
// under the name of a scope in the JSON: icon, xp, items and buy.
class BagPanel : public UIPanelElement {
public:
    std::shared_ptr<SpriteElement> icon = std::make_shared<SpriteElement>("gem");
    std::shared_ptr<SpriteElement> xp = SpriteElement::create();
    std::shared_ptr<UISequence<SpriteElement>> items = UISequence<SpriteElement>::create();
    // The source of the list: the test hands it to items once, and later additions and removals
    // here reach the screen through it.
    LumEngine::observable::MutableSeqPtr<std::shared_ptr<SpriteElement>> rows =
        LumEngine::observable::MutableSeq<std::shared_ptr<SpriteElement>>::create();
    std::shared_ptr<ButtonElement> buy = ButtonElement::create();
    // Keeps what attachSubMap returns for as long as the model lives.
    std::vector<LumEngine::concurrent::Procedure<>> mounts;
};

// The key "count" must match the {count} in the item's text; the sprite name is looked up by the
// loader the fixture installs.
std::shared_ptr<SpriteElement> rowOf(const std::string& sprite, int count) {
    auto row = std::make_shared<SpriteElement>(sprite);
    row->set("count", count);
    return row;
}

// Prepares component types, sprites and templates before a test loads the panel. The helpers read
// the loaded object, so a test must set copy before it calls them.
class AuthoredPanelTest : public UiTest::PanelFixture {
protected:
    AuthoredPanelTest() {
        addUIComponentTypes();
        for (const char* name : {"gem", "ore", "coin"}) sprites[name] = Platform::Sprite::create(name, nullptr);
        // The loader is static and captures this fixture, which is why the destructor has to take
        // it away again. An unknown name gives a null sprite.
        GuiImageBinder::setSpriteLoader([this](const std::string& name) {
            const auto at = sprites.find(name);
            return at == sprites.end() ? nullptr : at->second;
        });
        static_cast<void>(templateOf(kRoot, "LocalUI/UIRoot"));
        // Registered under the very path that the panel's list names as its subUITemplate.
        static_cast<void>(templateOf(kBagItem, "UI/Bag/bag_item"));
        static_cast<void>(templateOf(kBagPanel, "UI/Bag/bag_panel"));
    }
    ~AuthoredPanelTest() override { GuiImageBinder::setSpriteLoader(nullptr); }

    // Null when no object lies at the path.
    [[nodiscard]] std::shared_ptr<Platform::SceneObject> at(const std::string& path) const {
        const auto found = copy->transform()->find(path);
        return found ? found->sceneObject() : nullptr;
    }
    // Dereferences without a check, so the path must lead to an object with an image.
    [[nodiscard]] SpritePtr spriteOf(const std::string& path) const { return at(path)->getComponent<Platform::Image>()->sprite; }
    // "sprite xcount" per list entry shown.
    [[nodiscard]] Lines rows() const {
        Lines shown;
        const auto list = copy->transform()->find("items");
        for (int i = 0; i < list->childCount(); ++i) {
            const auto row = list->getChild(i)->sceneObject();
            // Inactive entries are skipped, so the result is what a player would see and not every
            // child the list holds.
            if (!row->activeSelf()) continue;
            const auto sprite = row->getComponent<Platform::Image>()->sprite;
            shown.push_back((sprite ? sprite->name() : "none") + " " +
                            row->transform()->find("count")->getComponent<Platform::Text>()->text);
        }
        return shown;
    }

    std::map<std::string, SpritePtr> sprites;
    std::shared_ptr<Platform::EventSystem> events =
        Platform::SceneObject::create("EventSystem")->addComponent<Platform::EventSystem>();
    std::shared_ptr<Platform::SceneObject> copy;
};

// Follows the panel through its life: attached but hidden, shown with the first values, changed
// while visible, and hidden again.
TEST_F(AuthoredPanelTest, APanelWrittenInJsonFollowsItsModel) {
    UIController& ui = UIController::instance();
    copy = loadPanelUnderRoot("UI/Bag/bag_panel");
    ASSERT_TRUE(copy);

    auto model = std::make_shared<BagPanel>();
    // The JSON starts the bar at 0, so a fill of 0.4 on screen can only have come from the model.
    model->xp->setFill(0.4f);
    model->items->setSequence(model->rows);
    model->rows->add(rowOf("ore", 3));
    model->rows->add(rowOf("coin", 10));
    int bought = 0;
    model->buy->setLeftClick([&bought] { ++bought; });
    // Each key equals the name of a scoped object in the JSON; with another key the binders under
    // that scope would look for values the model does not publish there.
    model->mounts = {attachSubMap(model, model->icon, std::string("icon")), attachSubMap(model, model->xp, std::string("xp")),
                     attachSubMap(model, model->items, std::string("items")),
                     attachSubMap(model, model->buy, std::string("buy"))};
    // The name is that of the panel's root object, by which panel and model find each other.
    ui.attachUI("bag_panel", model);
    frame();  // the panel claims its name and takes the model, hidden until shown
    EXPECT_FALSE(copy->activeSelf());

    model->showPanel();
    frame();  // the binders inside start
    frame();  // and those inside the list's copies
    EXPECT_TRUE(copy->activeSelf());
    // The JSON gives the image no sprite; "gem" travels from the element's name through the loader
    // to the image.
    EXPECT_EQ(spriteOf("icon"), sprites["gem"]);
    EXPECT_FLOAT_EQ(at("xp")->getComponent<Platform::Image>()->fillAmount, 0.4f);
    EXPECT_EQ(rows(), (Lines{"ore x3", "coin x10"}));
    events->tap(at("buy"));
    EXPECT_EQ(bought, 1);

    // Every widget follows later changes of the model.
    model->icon->setSpriteName("coin");
    model->xp->setFill(0.9f);
    // Covers the three kinds of list change at once: from ore x3 and coin x10, the count becomes
    // 4, coin at index 1 goes, and gem is appended, leaving ore x4 and gem x1.
    model->rows->get(0)->set("count", 4);
    model->rows->removeAt(1);
    model->rows->add(rowOf("gem", 1));
    // Reaches the widget because the JSON sets canChangeInteractable; the tap below must then
    // leave the counter at 1.
    model->buy->setInteractable(false);
    frame();
    EXPECT_EQ(spriteOf("icon"), sprites["coin"]);
    EXPECT_FLOAT_EQ(at("xp")->getComponent<Platform::Image>()->fillAmount, 0.9f);
    EXPECT_EQ(rows(), (Lines{"ore x4", "gem x1"}));
    events->tap(at("buy"));
    EXPECT_EQ(bought, 1);

    // Hiding takes effect at once, with no frame in between, unlike the first showing of the
    // contents.
    model->hidePanel();
    EXPECT_FALSE(copy->activeSelf());
}

}  // namespace
