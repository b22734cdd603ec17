#pragma once

#include "framework/observable/Seq.h"
#include "game/profile/weapons/WeaponItem.h"

namespace Brask::Quarvel {

// The kind's weapons of the collection as the weapon screen lists them: the
// unlocked ones first, each part by multiplier then tier, higher first. A
// live view, made anew on every call.
[[nodiscard]] LumEngine::observable::SeqPtr<WeaponItemPtr> weaponsInListOrder(WeaponType kind);

}  // namespace Brask::Quarvel
