/*
 * Provides the single definition of the templates the controller's header declares extern; both
 * lists must match, or users of a missing one fail to link.
 */
#include "game/services/achievement/AchievementController.h"

namespace LumEngine::observable {

template class LiveSequences<Brask::Quarvel::AchievementType, Brask::Quarvel::AchievementRecord>;
template class MutableSeq<Brask::Quarvel::AchievementType>;
template class MutableSeq<Brask::Quarvel::AchievementRecord>;
template class MutableSeq<
    datastructure::Pair<Brask::Quarvel::AchievementType, Brask::Quarvel::AchievementRecord>>;

}  // namespace LumEngine::observable
