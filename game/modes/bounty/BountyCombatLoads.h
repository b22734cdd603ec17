#pragma once

#include <string>

#include "game/modes/bounty/BountyCombatInitializationState.h"

namespace Brask::Quarvel {

// The loads of a bounty combat's start beside its map art, in a unit of
// their own (the pool's code is heavy to compile).

// The combat scene added to the open ones; it fails when the scene brings no combat.
[[nodiscard]] BountyCombatInitializationState::Load combatSceneLoad();

// The mission's monster template, made the template of a new pool of one;
// it fails when the template does not load.
[[nodiscard]] BountyCombatInitializationState::Load monsterTemplateLoad(const std::string& templateName);

}  // namespace Brask::Quarvel
