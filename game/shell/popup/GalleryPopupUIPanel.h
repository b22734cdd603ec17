#pragma once

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/KeyedSet.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/popup/GalleryItemUI.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// Every tower of the table by how it is obtained ("UnavailableList",
// "GachaList", "InvasionList"), rarest first, collected ones marked; it
// follows the inventory's collection from the moment it is made.
// Main thread only.
class GalleryPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<GalleryPopupUIPanel>;

public:
    // (tower id, category, collected).
    using Entry = GalleryEntry;

    explicit GalleryPopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<GalleryPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows, then clears the gallery's red dot.
    void showPanel() override;
    void cleanUp() override {}

    [[nodiscard]] const LumEngine::observable::KeyedSet<std::string, Entry>& towerMap() const noexcept {
        return *towerMap_;
    }

private:
    void mount(const std::shared_ptr<GalleryPopupUIPanel>& self);
    void setCollected(const std::string& towerId, bool collected);

    std::shared_ptr<LumEngine::observable::KeyedSet<std::string, Entry>> towerMap_;
    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
    LumEngine::concurrent::RegistrationPtr collectionReg;
};

}  // namespace Brask::Quarvel

// The gallery set's live sequences are instantiated once, in
// GalleryTowerSeqs.cpp, apart from the panel.
namespace LumEngine::observable {

extern template class LiveSequences<std::string, Brask::Quarvel::GalleryEntry>;
extern template class MutableSeq<datastructure::Pair<std::string, Brask::Quarvel::GalleryEntry>>;

}  // namespace LumEngine::observable
