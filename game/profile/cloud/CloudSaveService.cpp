/*
 * Checks connection and sign-in state before passing cloud calls to the back end, and moves save
 * bytes between the slot and local files. Init or setService must supply the back end first; until
 * then active() is false, which keeps service_ from being used while null. Results and refusals
 * both come back as futures.
 */
#include "game/profile/cloud/CloudSaveService.h"

#include <string>

#include "framework/foundation/concurrent/Futures.h"
#include "game/profile/cloud/CloudSave_GPG.h"
#include "game/profile/save/SaveFileLayer.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "platform/savedgames/SavedGamesService.h"
#include "platform/web/Network.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::concurrent::Future;
using LumEngine::concurrent::Futures;
using Platform::SavedGames::SavedGamesService;

std::unique_ptr<CloudSaveService>& slot() {
    static std::unique_ptr<CloudSaveService> held;
    return held;
}

}  // namespace

CloudSaveService& CloudSaveService::instance() {
    auto& held = slot();
    if (!held) held = std::make_unique<CloudSaveService>();
    return *held;
}

void CloudSaveService::resetForTests() { slot().reset(); }

void CloudSaveService::Init() {
    const auto service = CloudSave_GPG::create();
    service_ = service;
    service_->Init();
}

bool CloudSaveService::active() const { return service_ && SavedGamesService::instance().isActive(); }

bool CloudSaveService::signedIn() const { return active() && SavedGamesService::instance().authenticated(); }

Future<bool> CloudSaveService::Login() {
    if (Platform::Network::internetReachability() == Platform::NetworkReachability::NotReachable)
        return Futures::failure<bool>("Login Failed: No internet connection");
    // Tested before signedIn, which is also false while inactive and could not tell the two cases
    // apart.
    if (!active()) return Futures::failure<bool>("Login Failed: Service not initialized");
    if (signedIn()) return Futures::success(false);
    return service_->Login();
}

Future<bool> CloudSaveService::LoadSavedGameFromCloud() {
    if (!signedIn()) return Futures::failure<bool>("User Not Login");
    // Runs only after a successful load, and the file is written before the future yields true, so
    // followers can read it.
    return service_->Load(std::string(filename)).map([](const Bytes& bytes) {
        DiskSaveFileLayer().writeDurably(SaveLoadHandler::cloudDataPath(), bytes);
        return true;
    });
}

Future<bool> CloudSaveService::SaveGameToCloud(const Bytes& data) {
    // Being signed out is a quiet false here, whereas loading fails.
    if (!signedIn()) return Futures::success(false);
    return service_->Save(std::string(filename), data);
}

Future<bool> CloudSaveService::SaveGameToCloud() {
    // The file is read before the sign-in check, so a missing local save fails even when signed
    // out.
    const auto local = DiskSaveFileLayer().read(SaveLoadHandler::localDataPath());
    if (!local) return Futures::failure<bool>("No Local Save is found");
    return SaveGameToCloud(*local);
}

bool CloudSaveService::Signout() {
    if (!signedIn()) return true;
    return service_->Signout();
}

}  // namespace Brask::Quarvel
