#pragma once

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/datastructure/Triplet.h"
#include "framework/observable/KeyedSet.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/state/ActiveInactiveState.h"
#include "framework/ui/state/StateControl.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/popup/ResultPanel.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// One tower of the gallery: "active" once collected, its name, rarity and
// icon; the icon opens its portrait.
class GalleryItemUI final : public LumHost::UI::StateControl<LumHost::UI::ActiveInactiveState> {
public:
    // Mounts the sub-models; the item must live in a shared_ptr.
    [[nodiscard]] static std::shared_ptr<GalleryItemUI> create(const TowerInfoManager::Row& tower, bool collected);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& icon() const noexcept { return icon_; }

private:
    std::shared_ptr<LumHost::UI::StateControl<Rarity>> rarity_ = LumHost::UI::StateControl<Rarity>::create();
    std::shared_ptr<LumHost::UI::ButtonElement> icon_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> sprite_ = std::make_shared<LumHost::UI::SpriteElement>();
};

// Every tower of the table by how it is obtained ("UnavailableList",
// "GachaList", "InvasionList"), rarest first, collected ones marked; it
// follows the inventory's collection from the moment it is made.
// Main thread only.
class GalleryPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<GalleryPopupUIPanel>;

public:
    // (tower id, category, collected).
    using Entry = LumEngine::datastructure::Triplet<std::string, TowerCategory, bool>;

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
