/*
 * Builds the profile and ties it to the frame loop. The containers are created without content,
 * except the map id, which starts at "1"; they are held by const pointers, so later steps change
 * what they contain while observers keep the same objects. The constructor takes the boost
 * scheduler from the factory and, when a DevMain exists, registers play time counting with its
 * updates.
 */
#include "game/profile/UserProfileController.h"

#include <algorithm>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/data/rows/MonsterLevelInfo.h"
#include "game/shell/flow/DevMain.h"
#include "platform/Engine.h"

namespace Brask::Quarvel {
namespace {

using Profile = LazySingleton<UserProfileController>;

}  // namespace

UserProfileController& UserProfileController::instance() {
    return *Profile::get([] { return std::make_unique<UserProfileController>(); });
}

void UserProfileController::resetForTests() { Profile::reset(); }

UserProfileController::UserProfileController()
    : gachaMap(LumEngine::observable::MutableMap<std::string, std::int32_t>::create()),
      boostMultiplierSeq(LumEngine::observable::MutableSeq<RecordPtr<BoostMultiplierRecord>>::create()),
      currencyMap(LumEngine::observable::MutableMap<std::int32_t, mpz_class>::create()),
      bankRecordSet(makeRecordSet<BankRecord>()),
      elevatorRecordSet(makeRecordSet<ElevatorRecord>()),
      floorRecordSet(makeRecordSet<FloorRecord>()),
      worldRecordSet(makeRecordSet<WorldRecord>()),
      spaceShipRoomRecordSet(makeRecordSet<SpaceShipRoomRecord>()),
      weaponRecordSeq(LumEngine::observable::MutableSingleSeq<RecordPtr<WeaponRecord>>::create()),
      mapIDSeq(LumEngine::observable::MutableSingleSeq<std::string>::create(std::string("1"))),
      expeditionRecordCollection(LumEngine::observable::MutableSeq<RecordPtr<ExpeditionRecord>>::create()),
      tutorialProgressSeq(LumEngine::observable::MutableSingleSeq<std::string>::create()),
      statistics(LumEngine::observable::MutableSingleSeq<std::shared_ptr<StatisticsRecord>>::create()),
      purchaseRecordSeq(LumEngine::observable::MutableSingleSeq<std::shared_ptr<PurchaseRecord>>::create()),
      dailyLimitMap(LumEngine::observable::MutableMap<DailyLimitType, std::int32_t>::create()),
      boostScheduler_(LumEngine::scheduler::SchedulerFactory::makeScheduler()) {
    // Looked up once, during construction: a profile made before DevMain exists gets no frame
    // callback from here.
    if (DevMain* root = DevMain::instance()) {
        // The callback captures a bare this, so it must not run after the profile is gone.
        // onUpdateReg_ holds the registration and, as the last declared member, is destroyed
        // before the scheduler and the containers.
        onUpdateReg_ = root->onUpdate().register_(
            [this] { countPlayTime(Platform::Engine::current().time().deltaTime()); });
    }
}

}  // namespace Brask::Quarvel
