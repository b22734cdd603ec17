#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The congratulation after a prestige ("prestige_congrats_popup_panel"):
// the new reward multiplier ("multiplier") over the emptied screen, closed by
// "backButton" or the back key. Main thread only.
class PrestigeCongratsPopUpUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<PrestigeCongratsPopUpUIPanel>;

public:
    explicit PrestigeCongratsPopUpUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<PrestigeCongratsPopUpUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Hides the prestige and world map panels and shows multiplier; the
    // future is true once the popup is closed. While one is open the future
    // fails at once with "Duplicated Prestige Congrats".
    [[nodiscard]] LumEngine::concurrent::Future<bool> inquire(const std::string& multiplier);
    // The open congratulation answers true.
    void cleanUp() override;

    [[nodiscard]] bool pending() const noexcept { return promise.has_value(); }

    const std::shared_ptr<LumHost::UI::ButtonElement> backButton = LumHost::UI::ButtonElement::create();

private:
    void mount(const std::shared_ptr<PrestigeCongratsPopUpUIPanel>& self);

    std::optional<LumEngine::concurrent::Promise<bool>> promise;
};

}  // namespace Brask::Quarvel
