#pragma once

#include <memory>
#include <string>

#include "framework/foundation/datastructure/Triplet.h"
#include "framework/observable/Seq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/ActiveInactiveState.h"
#include "framework/ui/state/StateControl.h"
#include "game/shell/data/Rarity.h"
#include "game/shell/data/rows/TowerInfo.h"

namespace Brask::Quarvel {

// One tower of the gallery: (tower id, category, collected).
using GalleryEntry = LumEngine::datastructure::Triplet<std::string, TowerCategory, bool>;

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

// The items of the entries of one category, in the entries' order, kept in
// step with them; an entry whose tower towers lacks shows an empty row.
[[nodiscard]] std::shared_ptr<LumHost::UI::UISequence<GalleryItemUI>> galleryItemsOf(
    const LumEngine::observable::SeqPtr<GalleryEntry>& entries, TowerCategory category,
    const std::shared_ptr<TowerInfoManager>& towers);

}  // namespace Brask::Quarvel
