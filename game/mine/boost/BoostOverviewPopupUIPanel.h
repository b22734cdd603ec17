#pragma once

#include <memory>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/profile/boost/BoostMultiplierRecord.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// One running boost of the overview: multiplier, description and countdown.
class BoostOverviewItem final : public LumHost::UI::UIElement {
public:
    BoostOverviewItem(const std::shared_ptr<const BoostMultiplierRecord>& record, LumEngine::concurrent::Procedure<> onEnd);
    // The row with its countdown mounted under "timer".
    [[nodiscard]] static std::shared_ptr<BoostOverviewItem> create(const std::shared_ptr<const BoostMultiplierRecord>& record,
                                                                   LumEngine::concurrent::Procedure<> onEnd);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::CountdownTimer>& activeBoostTimer() const noexcept {
        return activeBoostTimer_;
    }

private:
    std::shared_ptr<LumHost::UI::CountdownTimer> activeBoostTimer_ = LumHost::UI::CountdownTimer::create();
};

// The boost overview ("boost_overview_popup_panel"): the bought multipliers
// and the boosts running now. Main thread only.
class BoostOverviewPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<BoostOverviewPopupUIPanel>;

public:
    explicit BoostOverviewPopupUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<BoostOverviewPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Nothing while the tutorial runs; else opens and fills the popup.
    void showPanel() override;
    void cleanUp() override {}

    const std::shared_ptr<LumEngine::observable::MutableSeq<std::shared_ptr<const BoostMultiplierRecord>>>
        activeBoostItemSeq =
            LumEngine::observable::MutableSeq<std::shared_ptr<const BoostMultiplierRecord>>::create();

    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<BoostOverviewItem>>& activeBoostItemList() const noexcept {
        return activeBoostItemList_;
    }

private:
    void mount(const std::shared_ptr<BoostOverviewPopupUIPanel>& self);
    void fill();

    std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::UISequence<BoostOverviewItem>> activeBoostItemList_ =
        LumHost::UI::UISequence<BoostOverviewItem>::create();
    std::shared_ptr<LumHost::UI::UIElement> permBoost_ = LumHost::UI::UIElement::create();
    std::shared_ptr<LumHost::UI::UIElement> idleBoost_ = LumHost::UI::UIElement::create();
    LumEngine::concurrent::RegistrationPtr OnActiveBoostReg;
};

}  // namespace Brask::Quarvel
