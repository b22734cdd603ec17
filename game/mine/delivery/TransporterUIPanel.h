#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/mine/LoadMoneyBarElement.h"

namespace Brask::Quarvel {

class TransporterController;

// How a transporter looks: empty or carrying money (`totalStateNum` counts them).
LUM_ENUM(TransporterLook, std::int32_t, transporter_empty = 0, transporter_filled = 1, totalStateNum = 2)

// A transporter's in-world panel: "money" (the cargo as display text),
// "transporter_all" (the empty or filled look and the walking animator's
// flag "move") and "loadMoneyBar" (hidden unless loading or unloading).
// One per transporter. Main thread only.
class TransporterUIPanel final : public LumHost::UI::UIElement {
    struct Token {};

public:
    using TransporterState = TransporterLook;

    [[nodiscard]] static std::shared_ptr<TransporterUIPanel> create(TransporterController& transporter);
    TransporterUIPanel(Token, TransporterController& transporter);
    ~TransporterUIPanel() override;

    void updateCargo(const mpz_class& cargo);
    void setMoving(bool moving) { transporterAnim->setParameter("move", moving); }
    // Both sprites mirrored (walking to the warehouse) or not.
    void setTransporterFlipX(bool flipped) { flipX_ = flipped; }
    [[nodiscard]] bool flipX() const noexcept { return flipX_; }
    void showLoadMoneyBar() { loadMoneyBar->showEmpty(); }
    void hideLoadMoneyBar() { loadMoneyBar->setEnabled(false); }

    const std::shared_ptr<LumHost::UI::StateControl<TransporterState>> transporterState =
        std::make_shared<LumHost::UI::StateControl<TransporterState>>(TransporterState::transporter_empty);
    const std::shared_ptr<LumHost::UI::AnimatorElement> transporterAnim = std::make_shared<LumHost::UI::AnimatorElement>();
    const std::shared_ptr<LoadMoneyBarElement> loadMoneyBar = LoadMoneyBarElement::create();

private:
    LumEngine::concurrent::RegistrationPtr onCurrentMoneyLoadedUpdated_;
    LumEngine::concurrent::Procedure<> detach_;
    bool flipX_ = false;
};

}  // namespace Brask::Quarvel
