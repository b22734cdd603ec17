#pragma once

#include <memory>
#include <string>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The offer of a shown TV ("tv_popup_panel"): "watchButton" asks for the
// rewarded ad "TV Drop" and pays the TV's boost once it was watched to its
// end, if the world of the tap still shows its TV then; "cancelButton"
// closes the popup, the TV and its countdown left as they were. No ad to
// show: "Message_ErrorNoAds". Main thread only.
class TVPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<TVPopupUIPanel>;

public:
    static constexpr const char* kAdOffer = "TV Drop";

    explicit TVPopupUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<TVPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Asks for the ad for the current world's TV.
    void OnWatchButtonClicked();
    void cleanUp() override {}

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& watchButton() const noexcept { return watch_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& cancelButton() const noexcept { return cancel_; }

private:
    void mount(const std::shared_ptr<TVPopupUIPanel>& self);

    std::shared_ptr<LumHost::UI::ButtonElement> watch_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
};

}  // namespace Brask::Quarvel
