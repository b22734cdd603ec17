#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/state/StateButtonElement.h"
#include "game/shell/data/rows/BundleInfo.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The package offer ("package_popup_panel"): from time to time the first
// package bundle not bought yet, its picture chosen by "frame"'s state (the
// package index). "openButton" shows the bundle's contents and buys it on
// yes; "cancelButton" closes. Either stamps the offer's time. Main thread only.
class PackagePopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<PackagePopupUIPanel>;

public:
    explicit PackagePopupUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<PackagePopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows the offer when one is due; nothing otherwise.
    void inquire();
    void OnOpenButtonClicked();
    void OnCancelButtonClicked();
    void cleanUp() override {}

    [[nodiscard]] const BundleInfo& info() const noexcept { return info_; }
    [[nodiscard]] std::int32_t packageIndex() const noexcept { return image_->currentState(); }

private:
    void mount(const std::shared_ptr<PackagePopupUIPanel>& self);

    std::shared_ptr<LumHost::UI::StateButtonElement<std::int32_t>> image_ =
        LumHost::UI::StateButtonElement<std::int32_t>::create();
    std::shared_ptr<LumHost::UI::ButtonElement> openButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancelButton_ = LumHost::UI::ButtonElement::create();
    BundleInfo info_;
};

}  // namespace Brask::Quarvel
