#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/TextureElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/ActiveInactiveState.h"
#include "framework/ui/state/StateControl.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/popup/ResultPanel.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The full-screen portrait ("portrait_popup_panel"): a bare picture, or a
// tower's picture with its block and a voice greeting ("inactive" while it
// plays). Main thread only.
class PortraitPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<PortraitPopupUIPanel>;

public:
    static constexpr const char* kTransparent = "Portraits/Transparent";

    explicit PortraitPopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<PortraitPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    void ShowPortrait(const std::string& texturePath);
    // The greeting button shows unless a tutorial runs.
    void ShowPortrait(const TowerInfo& tower);
    // Clears the picture, then hides.
    void hidePanel() override;
    void cleanUp() override;

    [[nodiscard]] const std::optional<TowerInfo>& info() const noexcept { return info_; }
    [[nodiscard]] const std::shared_ptr<ResultPanel>& tower() const noexcept { return tower_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& voButton() const noexcept { return vo_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::TextureElement>& portrait() const noexcept { return texture_; }

private:
    void mount(const std::shared_ptr<PortraitPopupUIPanel>& self);

    std::optional<TowerInfo> info_;
    std::shared_ptr<LumHost::UI::StateControl<LumHost::UI::ActiveInactiveState>> state_ =
        LumHost::UI::StateControl<LumHost::UI::ActiveInactiveState>::create();
    std::shared_ptr<LumHost::UI::UIElement> zooming_ = LumHost::UI::UIElement::create();
    std::shared_ptr<LumHost::UI::TextureElement> texture_ = std::make_shared<LumHost::UI::TextureElement>();
    std::shared_ptr<ResultPanel> tower_ = ResultPanel::create();
    std::shared_ptr<LumHost::UI::ButtonElement> vo_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> voBlock_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
};

}  // namespace Brask::Quarvel
