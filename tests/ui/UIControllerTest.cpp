#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/panel/LumUIPanel.h"
#include "framework/ui/panel/UIController.h"
#include "platform/EngineLogCapture.h"
#include "platform/Object.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/PanelFixture.h"

namespace {

using LumEngine::Dynamic;

using LumHost::UI::LumUIPanel;
using LumHost::UI::UIController;
using Lines = std::vector<std::string>;
using PanelFuture = LumEngine::concurrent::Future<UIController::SceneObjectPtr>;

constexpr const char* kRootJson = R"({"name": "UIRoot"})";
constexpr const char* kShopJson = R"({"name": "shop_panel", "position": [1, 2, 0],
    "components": [{"type": "LumHost.UI.LumUIPanel"}]})";

class UIControllerTest : public UiTest::PanelFixture {
protected:
    UIController& ui = UIController::instance();

    std::shared_ptr<LumUIPanel> scenePanel(const std::string& objectName) {
        return child(nullptr, objectName)->addComponent<LumUIPanel>();
    }
    void settle(const PanelFuture& future) {
        for (int i = 0; i < 10 && !future.isCompleted(); ++i) frame();
    }
    [[nodiscard]] static std::string failureOf(const PanelFuture& future) {
        return future.isFailure() ? LumEngine::exceptionMessage(future.exception()) : "(no failure)";
    }
    void loadRoot() {
        static_cast<void>(templateOf(kRootJson, "LocalUI/UIRoot"));
        ui.loadRoot("LocalUI/UIRoot");
    }
};

TEST_F(UIControllerTest, AModelMeetsItsPanelInEitherOrderAndTheLastAttachmentStays) {
    struct Case {
        const char* name;
        bool claimFirst;
        std::vector<const char*> titles;  // one attachment each
    };
    for (const Case& c : {Case{"attach before claim", false, {"Shop"}}, Case{"attach after claim", true, {"Shop"}},
                          Case{"two attachments before claim", false, {"Old", "New"}}}) {
        SCOPED_TRACE(c.name);
        UIController::resetForTests();
        const auto panel = scenePanel("shop_panel");
        if (c.claimFirst) frame();
        for (const char* title : c.titles) ui.attachUI("shop_panel", modelOf({{"title", title}}));
        if (!c.claimFirst) {
            EXPECT_EQ(panel->getProperty("title"), Dynamic());
            frame();
        }
        EXPECT_EQ(panel->getProperty("title"), Dynamic(c.titles.back()));
        EXPECT_EQ(panel->panelName, "shop_panel");
    }
}

TEST_F(UIControllerTest, ASecondClaimOfANameIsRefusedAndLogged) {
    LumTest::LogCapture log;
    const auto first = scenePanel("Shop");
    const auto second = scenePanel("ShopCopy");
    second->useSceneObjectName = false;
    second->panelName = "Shop";
    ui.attachUI("Shop", modelOf({{"title", "Sale"}}));
    frame();
    EXPECT_EQ(first->getProperty("title"), Dynamic("Sale"));
    EXPECT_FALSE(second->contains("title"));
    EXPECT_EQ(log.errors(), (Lines{"Panel Namespace duplicated: Shop,ShopCopy"}));
}

TEST_F(UIControllerTest, PanelLoadsBeforeTheRootFailAndLog) {
    static_cast<void>(templateOf(kShopJson, "UI/Shop/shop_panel"));
    const std::vector<std::pair<const char*, std::function<PanelFuture()>>> loads{
        {"loadPanel", [this] { return ui.loadPanel("UI/Shop/shop_panel"); }},
        {"loadLocalPanel", [this] { return ui.loadLocalPanel("UI/Shop/shop_panel"); }},
    };
    for (const auto& [name, load] : loads) {
        SCOPED_TRACE(name);
        LumTest::LogCapture log;
        const PanelFuture future = load();
        ASSERT_TRUE(future.isCompleted());
        EXPECT_EQ(failureOf(future), "UI Root has not been loaded yet");
        EXPECT_EQ(log.errors(), (Lines{"UI Root has not been loaded yet"}));
    }
}

TEST_F(UIControllerTest, APanelIsCopiedUnderTheRootWithTheTemplatesNameAndClaimsIt) {
    loadRoot();
    ASSERT_TRUE(ui.uiRoot());
    EXPECT_TRUE(ui.uiRoot()->keptAcrossLoads());
    static_cast<void>(templateOf(kShopJson, "UI/Shop/shop_panel"));
    const std::vector<std::pair<const char*, std::function<PanelFuture()>>> loads{
        {"loadPanel", [this] { return ui.loadPanel("UI/Shop/shop_panel"); }},
        {"loadLocalPanel", [this] { return ui.loadLocalPanel("UI/Shop/shop_panel"); }},
    };
    bool first = true;
    for (const auto& [name, load] : loads) {
        SCOPED_TRACE(name);
        Platform::EngineLogCapture engineLog;
        const PanelFuture future = load();
        settle(future);
        ASSERT_TRUE(future.isSuccess()) << failureOf(future);
        const auto copy = future.value();
        EXPECT_EQ(copy->name(), "shop_panel");
        EXPECT_EQ(copy->transform()->parent(), ui.uiRoot()->transform());
        EXPECT_EQ(copy->transform()->localPosition(), (Platform::Vector3{1, 2, 0}));
        EXPECT_EQ(engineLog.contains("Loading UI: UI/Shop/shop_panel"), std::string(name) == "loadPanel");
        if (first) {
            ui.attachUI("shop_panel", modelOf({{"title", "Shop"}}));
            frame();
            EXPECT_EQ(copy->getComponent<LumUIPanel>()->getProperty("title"), Dynamic("Shop"));
            first = false;
        }
    }
}

TEST_F(UIControllerTest, AMissingTemplateFailsTheLoadAndKeepsTheRoot) {
    Platform::EngineLogCapture engineLog;
    EXPECT_ANY_THROW(ui.loadRoot("LocalUI/Nothing"));
    EXPECT_FALSE(ui.uiRoot());
    loadRoot();
    const auto root = ui.uiRoot();
    EXPECT_ANY_THROW(ui.loadRoot("LocalUI/Nothing"));
    EXPECT_EQ(ui.uiRoot(), root);

    const PanelFuture local = ui.loadLocalPanel("LocalUI/Missing");
    const PanelFuture viaAssets = ui.loadPanel("UI/Shop/missing_panel");
    settle(local);
    settle(viaAssets);
    EXPECT_TRUE(local.isFailure());
    EXPECT_TRUE(viaAssets.isFailure());
    EXPECT_EQ(ui.uiRoot()->transform()->childCount(), 0);
    const auto logs = engineLog.logs();
    EXPECT_NE(std::find(logs.begin(), logs.end(), "LocalUI/Missing"), logs.end());
}

// A load finishes frames after it starts; a root cleared or destroyed in
// between must fail the load, not receive the copy.
TEST_F(UIControllerTest, ARootTakenAwayDuringALoadFailsIt) {
    using TakeAway = std::function<void(UIController&)>;
    const std::vector<std::pair<const char*, TakeAway>> cases{
        {"root cleared", [](UIController& c) { c.setUiRoot(nullptr); }},
        {"root destroyed", [](UIController& c) { Platform::destroyImmediate(c.uiRoot()); }},
    };
    // A path of its own per load: the asset manager serves a loaded one at once.
    const std::vector<std::pair<const char*, std::function<PanelFuture(const std::string&)>>> loads{
        {"loadPanel", [this](const std::string& path) { return ui.loadPanel(path); }},
        {"loadLocalPanel", [this](const std::string& path) { return ui.loadLocalPanel(path); }},
    };
    int loadCount = 0;
    for (const auto& [how, takeAway] : cases) {
        for (const auto& [name, load] : loads) {
            SCOPED_TRACE(std::string(how) + ", " + name);
            const std::string path = "UI/Shop/shop_panel_" + std::to_string(++loadCount);
            static_cast<void>(templateOf(kShopJson, path));
            loadRoot();
            const auto root = ui.uiRoot();
            LumTest::LogCapture log;
            const PanelFuture future = load(path);
            ASSERT_FALSE(future.isCompleted());
            takeAway(ui);
            settle(future);
            EXPECT_EQ(failureOf(future), UIController::kRootGone);
            EXPECT_EQ(root->transform()->childCount(), 0);
            const Lines errors = log.errors();
            EXPECT_NE(std::find(errors.begin(), errors.end(), UIController::kRootGone), errors.end());
        }
    }
}

class TestPopup final : public LumHost::UI::PopupPanelElement {
public:
    TestPopup(std::string name, Lines& trail) : name(std::move(name)), trail(trail) {}
    void cleanUp() override {
        trail.push_back(name);
        if (onCleanUp) onCleanUp();
    }
    // A faulty popup whose hide never leaves the stack.
    void hidePanel() override {
        if (staysOnStack) {
            setEnabled(false);
            return;
        }
        PopupPanelElement::hidePanel();
    }
    std::string name;
    Lines& trail;
    std::function<void()> onCleanUp;
    bool staysOnStack = false;
};

TEST_F(UIControllerTest, ForceCleanUpClosesEveryPopupTopFirstAndAlwaysEnds) {
    Lines trail;
    auto a = std::make_shared<TestPopup>("A", trail);
    auto b = std::make_shared<TestPopup>("B", trail);
    auto late = std::make_shared<TestPopup>("Late", trail);
    a->showPanel();
    b->showPanel();
    b->onCleanUp = [&late] { late->showPanel(); };  // shown while the loop runs
    ui.forceCleanUpPopups();
    EXPECT_EQ(trail, (Lines{"B", "Late", "A"}));
    EXPECT_TRUE(ui.popupUIStack().empty());
    EXPECT_FALSE(a->enabled());

    trail.clear();
    LumTest::LogCapture log;
    auto stubborn = std::make_shared<TestPopup>("Stubborn", trail);
    stubborn->staysOnStack = true;
    a->showPanel();
    stubborn->showPanel();
    ui.forceCleanUpPopups();
    EXPECT_EQ(trail, (Lines{"Stubborn", "A"}));
    EXPECT_TRUE(ui.popupUIStack().empty());
    EXPECT_EQ(log.errors().size(), 1U);
}

}  // namespace
