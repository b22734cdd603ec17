#pragma once

#include <memory>

#include "framework/foundation/concurrent/Future.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "game/shell/data/rows/BundleInfo.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// A bundle's items and price ("bundle_content_popup_panel"): "buyBtn"
// answers true, "cancel" false. One request at a time. Main thread only.
class BundleContentUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<BundleContentUIPanel>;

public:
    explicit BundleContentUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<BundleContentUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows bundle; the same two failures as the purchase confirmation.
    [[nodiscard]] LumEngine::concurrent::Future<bool> inquire(const BundleInfo& bundle);
    // Rejects a pending answer with "Forced Clean Up".
    void cleanUp() override;

private:
    void mount(const std::shared_ptr<BundleContentUIPanel>& self);
};

}  // namespace Brask::Quarvel
