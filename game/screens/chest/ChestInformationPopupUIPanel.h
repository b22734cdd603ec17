#pragma once

#include <memory>

#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "game/profile/inventory/ChestTier.h"
#include "game/screens/chest/ChestInfoItemUI.h"
#include "game/shell/data/rows/ChestInfo.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The odds of a chest tier ("chest_information_popup_panel"): its name
// ("chestTier"), the weapons an opening rolls ("itemCount") and one item
// per weapon tier of its row under "Content"; "cancel" closes it. Main
// thread only.
class ChestInformationPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<ChestInformationPopupUIPanel>;

public:
    explicit ChestInformationPopupUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<ChestInformationPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows the chest table's row of tier; a tier the table lacks shows
    // nothing (the table logs it).
    void inquire(ChestTier tier);
    // Empties the odds, then hides.
    void hidePanel() override;
    // Forgets the shown row.
    void cleanUp() override { info_.reset(); }

    [[nodiscard]] const ChestInfoManager::Row& info() const noexcept { return info_; }
    [[nodiscard]] const std::shared_ptr<LumEngine::observable::MutableSeq<ChestInfoRow>>& infoSeq() const noexcept {
        return infoSeq_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<ChestInfoItemUI>>& infoItemSeq() const noexcept {
        return infoItemSeq_;
    }

private:
    void mount(const std::shared_ptr<ChestInformationPopupUIPanel>& self);

    std::shared_ptr<LumHost::UI::ButtonElement> cancelButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumEngine::observable::MutableSeq<ChestInfoRow>> infoSeq_ =
        LumEngine::observable::MutableSeq<ChestInfoRow>::create();
    std::shared_ptr<LumHost::UI::UISequence<ChestInfoItemUI>> infoItemSeq_;
    ChestInfoManager::Row info_;
};

}  // namespace Brask::Quarvel
