#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/element/UIPanelElement.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The bottom bar's buttons, by key name.
LUM_ENUM(ButtonType, std::int32_t, iap = 0, boost = 1, watch = 2, inventory = 3, map = 4)

// The mine screen's bottom bar ("bottom_ui_panel"): shop, boosts, an
// advertisement boost, the mine overview and the world map; the map button's
// "arrow" shows while a world-map flag is up. Hidden during a tutorial.
// Main thread only.
class BottomUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<BottomUIPanel>;

public:
    static constexpr std::int32_t totalButtonNum = 5;

    explicit BottomUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<BottomUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows the bar unless a tutorial runs.
    void showPanel() override;
    // The arrow shown exactly when `NotifyController::ShouldNotifyWorld`.
    void UpdateWorldArrow();

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& button(ButtonType type) const {
        return buttons_.at(static_cast<std::size_t>(type));
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& arrow() const noexcept { return arrow_; }

private:
    void mount(const std::shared_ptr<BottomUIPanel>& self);

    std::array<std::shared_ptr<LumHost::UI::ButtonElement>, totalButtonNum> buttons_;
    std::shared_ptr<LumHost::UI::UIElement> arrow_ = LumHost::UI::UIElement::create();
    LumEngine::concurrent::RegistrationPtr worldNotifyReg;
};

}  // namespace Brask::Quarvel
