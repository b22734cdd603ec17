/*
 * Checks the panels shown while the game loads and the PanelModels registry that pairs panel names
 * with their models. The panel tests set progress, text or a retry action and read back the bound
 * properties, replacing the text lookup so that translated keys are recognisable. The registry
 * tests rely on modelFor() both finding a model and attaching it to the name, after which nameOf()
 * can answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/shell/popup/BottomUIPanel.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/InputTextPopupUIPanel.h"
#include "game/shell/popup/TipsPopupUIPanel.h"
#include "game/shell/startup/LoadErrorPopupUIPanel.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "game/shell/startup/LoadingUIPanel.h"
#include "game/shell/startup/PanelModels.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;

class LoadingPanelsTest : public ShellTest::ShellFixture {
protected:
    // Wraps a key in angle brackets, so a label shows whether its text went through the lookup:
    // "<Loading_LoadUI>" did, while a plain or empty text did not.
    LoadingPanelsTest() {
        LumEngine::datastructure::LocalizationKey::setGetFunction([](std::string key) { return "<" + key + ">"; });
    }
};

TEST_F(LoadingPanelsTest, ProgressReadsInPercentWithTwoDecimals) {
    // The fraction is multiplied by 100 and rounded, not cut: 0.12345 becomes 12.345 and reads
    // "12.35%", while 0.33333 becomes 33.333 and reads "33.33%".
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0.00%"}, {0.5f, "50.00%"}, {1.0f, "100.00%"}, {0.12345f, "12.35%"}, {0.33333f, "33.33%"}};
    for (const auto& [progress, text] : cases) EXPECT_EQ(LoadingUIPanel::percentText(progress), text) << progress;

    const auto& panel = LoadingUIPanel::instance();
    // A single call updates two properties in different units: the label reads 25.00%, while the
    // bar's fill stays the fraction 0.25.
    panel->setLoadingProgress(0.25f);
    EXPECT_EQ(panel->loadingBar()->get(LoadingUIPanel::progressLabel).as<std::string>(), "25.00%");
    EXPECT_FLOAT_EQ(panel->loadingBar()->get(LumHost::UI::BinderProperty::fillPercentProperty).as<float>(), 0.25f);
}

TEST_F(LoadingPanelsTest, ShowPanelSetsTheBarAndTheLabelsText) {
    const auto& panel = LoadingUIPanel::instance();
    EXPECT_FALSE(panel->enabled());
    panel->showPanel(true, "Loading_LoadUI");
    EXPECT_TRUE(panel->enabled());
    EXPECT_TRUE(panel->loadingBar()->enabled());
    EXPECT_EQ(panel->label(), "<Loading_LoadUI>");
    panel->showPanel(false, "");
    EXPECT_FALSE(panel->loadingBar()->enabled());
    EXPECT_EQ(panel->label(), "");  // an empty key is no text, not a looked-up one
}

TEST_F(LoadingPanelsTest, TheWaitPopupAndTheErrorMessageGoOnThePopupStack) {
    const auto& wait = LoadingPopupUIPanel::instance();
    wait->inquire("LoadingLabel_Connecting");
    EXPECT_EQ(wait->get(LoadingPopupUIPanel::messageLabel).as<std::string>(), "<LoadingLabel_Connecting>");
    // The back key may close the waiting popup but not the error popup below, which the player
    // leaves by retrying.
    EXPECT_FALSE(wait->blockBackButton());
    wait->hidePanel();

    int retries = 0;
    const auto& error = LoadErrorPopupUIPanel::instance();
    error->offer([&retries] { ++retries; });
    EXPECT_TRUE(error->enabled());
    EXPECT_TRUE(error->blockBackButton());
    // Takes the callback out of the bound property and calls it as a click would. The second call
    // mimics a quick double click and must not start another retry.
    LumHost::UI::unboxCallback(error->get("retryButton.leftClickCallback"))(LumEngine::Dynamic(), {});
    LumHost::UI::unboxCallback(error->get("retryButton.leftClickCallback"))(LumEngine::Dynamic(), {});
    EXPECT_EQ(retries, 1);  // a retry runs once, and the popup is gone
    EXPECT_FALSE(error->enabled());
}

TEST_F(LoadingPanelsTest, TheCommonPopupsAndTheBottomBarMeetTheirOwnPanels) {
    auto& models = PanelModels::instance();
    EXPECT_EQ(models.modelFor("confirmation_popup_panel"), ConfirmationPopupUIPanel::instance());
    EXPECT_EQ(models.modelFor("input_text_popup_panel"), InputTextPopupUIPanel::instance());
    EXPECT_EQ(models.modelFor("bottom_ui_panel"), BottomUIPanel::instance());
    // Works because modelFor() was asked for this name above. The tips panel has not been asked
    // for, so it still has no name.
    EXPECT_EQ(models.nameOf(*ConfirmationPopupUIPanel::instance()), "confirmation_popup_panel");
    // A panel not yet attached has no name; a screen not built gets a stand-in.
    EXPECT_EQ(models.nameOf(*TipsPopupUIPanel::instance()), "");
    const auto standIn = models.modelFor("chest_popup_panel");
    // The fallback model is remembered under its name; a fresh one for each request would lose
    // whatever the first had been given.
    EXPECT_EQ(models.modelFor("chest_popup_panel"), standIn);
    EXPECT_EQ(models.nameOf(*standIn), "chest_popup_panel");
}

TEST_F(LoadingPanelsTest, ALazilyProvidedModelIsMadeOnceWhenItsPanelFirstAsks) {
    auto& models = PanelModels::instance();
    int made = 0;
    // Made outside the factory so that the test can compare identity, while the counter tells how
    // often the factory ran: 0 times after registration and once after two lookups.
    const auto model = LumHost::UI::UIPanelElement::create();
    models.provideLazily("shop_panel", [&made, model] {
        ++made;
        return model;
    });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(models.modelFor("shop_panel"), model);
    EXPECT_EQ(models.modelFor("shop_panel"), model);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(models.nameOf(*model), "shop_panel");
}

}  // namespace
