/*
 * Keeps the flags in one observable map, so that each write also reaches the marks registered on
 * it. Screens raise and clear flags by key, and the save code turns the map into a list and back.
 * Loading takes the list that decodeSaved makes from the stored bytes.
 */
#include "game/shell/notifier/NotifyController.h"

#include <array>

#include "game/shell/LazySingleton.h"
#include "platform/serialization/BinarySerializer.h"

namespace Brask::Quarvel {

NotifyController::NotifyController() : map_(LumEngine::observable::MutableMap<std::string, NotifierFlag>::create()) {}

NotifyController& NotifyController::instance() {
    return *LazySingleton<NotifyController>::get([] { return std::make_unique<NotifyController>(); });
}

void NotifyController::resetForTests() { LazySingleton<NotifyController>::reset(); }

void NotifyController::ActivateNotifier(const std::string& key) { map_->upsert(key, true); }

void NotifyController::DeactivateNotifier(const std::string& key) {
    // Without this test, clearing an unknown key would add it to the map and so to the save.
    if (map_->containsKey(key)) map_->upsert(key, false);
}

bool NotifyController::ShouldNotifyWorld() const {
    constexpr std::array<const char*, 4> worldKeys = {PRESTIGE, WORLD_2, SPACESHIP, EXPEDITION};
    for (const char* key : worldKeys) {
        // A missing key counts as down, just like a stored false.
        NotifierFlag flag;
        if (map_->tryGetValue(key, flag) && flag) return true;
    }
    return false;
}

void NotifyController::resetNotifierData() { map_->clear(); }

std::vector<NotifierData> NotifyController::saveNotifierDataToLocal() const {
    std::vector<NotifierData> pairs;
    for (const auto& [key, flag] : *map_) pairs.push_back({key, flag.value});
    return pairs;
}

void NotifyController::loadNotifierDataFromLocal(const std::optional<std::vector<NotifierData>>& stored) {
    if (!stored) return;
    // Loading merges: keys absent from the stored list keep their present flags.
    for (const NotifierData& pair : *stored) map_->upsert(pair.key, pair.flag);
}

std::vector<NotifierData> NotifyController::decodeSaved(std::span<const std::uint8_t> payload) {
    // The pair shape is tried first; an empty result means another shape, which leaves the last
    // call to decode the payload or throw.
    if (std::optional<std::vector<NotifierPair>> pairs = Platform::BinarySerializer::deserializeList<NotifierPair>(payload)) {
        std::vector<NotifierData> flags;
        flags.reserve(pairs->size());
        for (NotifierPair& pair : *pairs) flags.push_back({std::move(pair.key), pair.value});
        return flags;
    }
    return Platform::BinarySerializer::deserialize<std::vector<NotifierData>>(payload);
}

}  // namespace Brask::Quarvel
