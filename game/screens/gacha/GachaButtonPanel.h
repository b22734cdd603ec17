#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/foundation/EnumReflection.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/state/StateControl.h"

namespace Brask::Quarvel {

// Whether a draw button offers its draw.
LUM_ENUM(GachaButtonState, std::int32_t, enable = 0, disable = 1)

// One draw button of the gacha screen: "state" ("enable" / "disable"), the
// price text "cost" and the button "gachaBtn", which draws its gacha id.
class GachaButtonPanel final : public LumHost::UI::StateControl<GachaButtonState> {
public:
    using Draw = std::function<void(const std::string& gachaID)>;

    GachaButtonPanel(std::string gachaID, Draw draw);
    // Mounts the button; the panel must live in a shared_ptr.
    [[nodiscard]] static std::shared_ptr<GachaButtonPanel> create(std::string gachaID, Draw draw);

    // The draw, then "Tutorial_onRollGachaTicketSelected" whatever it did.
    void StartGacha();
    void setCost(const std::string& text) { set("cost", text); }

    [[nodiscard]] const std::string& gachaID() const noexcept { return gachaID_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& gachaButton() const noexcept {
        return gachaButton_;
    }

private:
    const std::string gachaID_;
    Draw draw_;
    std::shared_ptr<LumHost::UI::ButtonElement> gachaButton_ = LumHost::UI::ButtonElement::create();
};

}  // namespace Brask::Quarvel
