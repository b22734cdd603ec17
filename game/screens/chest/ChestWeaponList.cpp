/*
 * Maps each grant to its list entry, so the panel builds the list once and afterwards edits only
 * the grant sequence.
 */
#include "framework/observable/ObservableSeqOps.h"
#include "game/screens/chest/ChestUIPanel.h"

namespace Brask::Quarvel {

std::shared_ptr<LumHost::UI::UISequence<ChestWeaponItemUI>> chestWeaponListOf(
    const std::shared_ptr<LumEngine::observable::MutableSeq<ChestWeaponGrant>>& grants) {
    return LumHost::UI::UISequence<ChestWeaponItemUI>::create(LumEngine::observable::Observable::map(
        grants, [](const ChestWeaponGrant& grant) { return ChestWeaponItemUI::create(grant); }));
}

}  // namespace Brask::Quarvel
