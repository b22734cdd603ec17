#include "game/modes/invasion/InvasionController.h"

#include <memory>

#include "game/shell/LazySingleton.h"

// The controller's observable state is made here, apart from the rules: its
// containers' code is the costliest part to compile. The region set's live
// sequences are in InvasionRegionSeqs.cpp, so that neither unit compiles them all.

namespace Brask::Quarvel {

InvasionController& InvasionController::instance() {
    return *LazySingleton<InvasionController>::get([] { return std::make_unique<InvasionController>(); });
}

void InvasionController::resetForTests() { LazySingleton<InvasionController>::reset(); }

InvasionController::InvasionController()
    : leaderboardSeq_(LumEngine::observable::MutableSeq<LeaderboardLine>::create()),
      userRank_(LumEngine::observable::MutableSingleSeq<RankLine>::create(RankLine(-1, 1))),
      invasionRecordSeq_(LumEngine::observable::MutableSingleSeq<InvasionRecord>::create(InvasionRecord{})),
      regionRecordSet_(Regions::create([](const RegionRecord& record) { return record.regionIndex; })) {}

InvasionController::~InvasionController() { CancelDamageSchedule(); }

}  // namespace Brask::Quarvel
