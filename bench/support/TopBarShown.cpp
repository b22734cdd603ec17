/*
 * Reads files of the checkout and puts the top bar on screen. The prefab's text is parsed and
 * registered as a resource, the UI root and the panel are loaded, and the panel object is then
 * attached and shown.
 */
#include <fstream>
#include <iterator>

#include "bench/support/StationMine.h"
#include "framework/ui/panel/UIController.h"
#include "game/screens/bars/TopBarUIPanel.h"
#include "platform/SceneTemplate.h"
#include "tests/support/FixtureDirectory.h"

namespace LumBench {

std::string readSource(const std::string& relative) {
    std::ifstream in(LumTest::sourceRoot() / relative);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool showTopBar(Platform::Engine& engine) {
    using Brask::Quarvel::TopBarUIPanel;
    constexpr float kFrame = 1.0f / 120.0f;
    // Registered before loadPanel, which asks for this same path.
    engine.resources().add("UI/TopBar/top_bar_ui_panel",
                           Platform::SceneTemplate::parse(
                               readSource("data/bundles/main/Assets/Resources/UI/TopBar/top_bar_ui_panel.prefab"),
                               engine.resources()));
    auto& ui = LumHost::UI::UIController::instance();
    ui.loadRoot("LocalUI/UIRoot");
    const auto load = ui.loadPanel("UI/TopBar/top_bar_ui_panel");
    // At most 10 steps of 1/120 s, about 0.083 s, so a load that never completes cannot hang the
    // program.
    for (int i = 0; i < 10 && !load.isCompleted(); ++i) engine.step(kFrame);
    if (!load.isSuccess()) return false;
    ui.attachUI("top_bar_ui_panel", TopBarUIPanel::instance());
    TopBarUIPanel::instance()->showPanel();
    return true;
}

}  // namespace LumBench
