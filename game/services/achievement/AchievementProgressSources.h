#pragma once

#include "framework/foundation/concurrent/RegistrationGroup.h"

namespace Brask::Quarvel {

class AchievementController;

// Binds every achievement type to its data source in the fixed order (bank,
// elevator, login days, towers, Soft, tower collection, weapons, worlds, the
// five worlds' floors): each binding first walks the data there is now, then
// follows additions and updates (removals lower nothing). The bindings join
// `regs`.
void bindProgressSources(AchievementController& controller, LumEngine::concurrent::RegistrationGroup& regs);

}  // namespace Brask::Quarvel
