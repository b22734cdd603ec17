/*
 * Signs the player in and reads and writes save slots through the device's saved-games service,
 * turning its callbacks into futures. Save and Load both go through OpenSavedGame first and then
 * commit or read with the metadata it yields, so they share its limit of one open at a time. A
 * service callback only resolves a raw promise; the promise the caller waits on is settled by a
 * handler on the main thread. The stored promises mark what is in flight, and a completed one no
 * longer blocks the next request.
 */
#include "game/profile/cloud/CloudSave_GPG.h"

#include <string>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/thread/ThreadUtil.h"
#include "framework/host/time/SynchronizedTime.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::concurrent::Future;
using LumEngine::concurrent::Futures;
using LumEngine::concurrent::Promise;
using LumHost::ThreadUtil;
using Platform::SavedGames::SavedGameMetadata;
using Platform::SavedGames::SavedGameRequestStatus;
using Platform::SavedGames::SavedGamesService;
using Status = SavedGameRequestStatus;

// False for an empty optional and for a completed promise, so a finished request need not be
// cleared from its member.
template <class T>
bool pending(const std::optional<Promise<T>>& promise) {
    return promise && !promise->isCompleted();
}

// A service answer, on whatever thread it came, as a main-thread future.
template <class T>
struct Answer {
    // The service callback holds a copy of `raw` that completes the same future. Refusals are
    // resolved as values too, so an onSuccess handler sees both outcomes.
    Promise<T> raw;
    [[nodiscard]] Future<T> onMain() const { return ThreadUtil::currentThreadResolve(raw.future()); }
};

// An open fills `metadata` and a read fills `bytes`; the other part stays empty. The InternalError
// default keeps an unfilled value from passing for a success.
struct StatusAnd {
    Status status = Status::InternalError;
    SavedGameMetadata metadata;
    ICloudSavePlatform::Bytes bytes;
};

std::string failure(const char* prefix, Status status) {
    return prefix + std::string(Platform::SavedGames::statusName(status));
}

}  // namespace

void CloudSave_GPG::Init() {
    SavedGamesService& service = SavedGamesService::instance();
    service.initialize(true);
    service.activate();
}

Future<bool> CloudSave_GPG::Login() {
    if (pending(loginPromise)) return loginPromise->future();
    const Promise<bool> login;
    // Stored before the service is asked, so a second call made meanwhile joins this login.
    loginPromise = login;
    auto timeout = LumEngine::scheduler::SchedulerFactory::getScheduler()->addFixTimeSchedule(TIMEOUT, [login] {
        if (!login.isCompleted()) login.reject("Login Failed: Timeout Reached");
    });
    const Answer<bool> answer;
    SavedGamesService::instance().authenticate([raw = answer.raw](bool success) { raw.resolve(success); });
    // The timeout and the answer compete for one promise, and the isCompleted checks keep the
    // later one from completing it again. An answer after 12 seconds finds the login already
    // rejected at 10.
    answer.onMain().onSuccess([login, timeout](const bool& success) mutable {
        timeout.dispatch();
        if (login.isCompleted()) return;
        if (success) {
            login.resolve(true);
        } else {
            login.reject("Login Failed");
        }
    });
    return login.future();
}

Future<SavedGameMetadata> CloudSave_GPG::OpenSavedGame(const std::string& filename) {
    if (pending(openSavedGamePromise)) return Futures::failure<SavedGameMetadata>("Duplicated Open Saved Game Request");
    SavedGamesService& service = SavedGamesService::instance();
    // Checked before a promise is stored: one left pending here would make later opens fail as
    // duplicates.
    if (!service.hasSavedGameClient()) return Futures::failure<SavedGameMetadata>("SavedGameClient not found");
    const Promise<SavedGameMetadata> open;
    openSavedGamePromise = open;
    const Answer<StatusAnd> answer;
    service.openWithAutomaticConflictResolution(
        filename, Platform::SavedGames::DataSource::ReadCacheOrNetwork,
        Platform::SavedGames::ConflictResolutionStrategy::UseLongestPlaytime,
        [raw = answer.raw](Status status, const SavedGameMetadata& metadata) { raw.resolve({status, metadata, {}}); });
    answer.onMain().onSuccess([open](const StatusAnd& result) {
        if (result.status == Status::Success) {
            open.resolve(result.metadata);
        } else {
            open.reject(failure("Fail to open saved file: ", result.status));
        }
    });
    return open.future();
}

Future<bool> CloudSave_GPG::Save(const std::string& saveID, const Bytes& data) {
    // `saveGamePromise` is set only once the slot is open. A second Save during the commit shares
    // its future; one during the open passes this check and is refused by OpenSavedGame.
    if (pending(saveGamePromise)) {
        Platform::Debug::logWarning("Duplicated Save Game Request");
        return saveGamePromise->future();
    }
    const std::weak_ptr<CloudSave_GPG> weak = weak_from_this();
    // `data` is captured by copy because the caller's buffer may be gone by the time the slot
    // opens.
    return OpenSavedGame(saveID).flatmap([weak, data](const SavedGameMetadata& slot) -> Future<bool> {
        const auto self = weak.lock();
        if (!self) return Futures::failure<bool>("Fail to save on cloud: back end gone");
        const Promise<bool> save;
        self->saveGamePromise = save;
        const Answer<Status> answer;
        // Conflicts keep the longest played time, so the added minute ranks this write above the
        // state it was opened from: 40 minutes become 41.
        SavedGamesService::instance().commitUpdate(
            slot, slot.totalTimePlayed + Platform::TimeSpan::fromMinutes(1),
            "Saved at: " + SynchronizedTime::now().toString(), data,
            [raw = answer.raw](Status status, const SavedGameMetadata&) { raw.resolve(status); });
        answer.onMain().onSuccess([save](const Status& status) {
            if (status == Status::Success) {
                save.resolve(true);
            } else {
                save.reject(failure("Fail to save on cloud: ", status));
            }
        });
        return save.future();
    });
}

Future<ICloudSavePlatform::Bytes> CloudSave_GPG::Load(const std::string& saveID) {
    if (pending(loadGamePromise)) return Futures::failure<Bytes>("Duplicated Load Game Request");
    // Needs a shared_ptr owner, as create() provides; without one, lock() gives null and the load
    // fails after the open.
    const std::weak_ptr<CloudSave_GPG> weak = weak_from_this();
    return OpenSavedGame(saveID).flatmap([weak](const SavedGameMetadata& slot) -> Future<Bytes> {
        const auto self = weak.lock();
        if (!self) return Futures::failure<Bytes>("Load Saved Game Failed: back end gone");
        const Promise<Bytes> load;
        self->loadGamePromise = load;
        const Answer<StatusAnd> answer;
        SavedGamesService::instance().readBinaryData(slot, [raw = answer.raw](Status status, const Bytes& bytes) {
            raw.resolve({status, {}, bytes});
        });
        answer.onMain().onSuccess([load](const StatusAnd& result) {
            if (result.status == Status::Success) {
                load.resolve(result.bytes);
            } else {
                load.reject(failure("Load Saved Game Failed: ", result.status));
            }
        });
        return load.future();
    });
}

bool CloudSave_GPG::Signout() {
    SavedGamesService& service = SavedGamesService::instance();
    service.signOut();
    // Asks the service again, so false means the player is still authenticated.
    return !service.authenticated();
}

}  // namespace Brask::Quarvel
