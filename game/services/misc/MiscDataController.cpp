#include "game/services/misc/MiscDataController.h"

namespace Brask::Quarvel {

namespace {
std::optional<MiscDataController>& slot() {
    static std::optional<MiscDataController> controller;
    return controller;
}
}  // namespace

MiscDataController& MiscDataController::instance() {
    if (!slot()) slot().emplace();
    return *slot();
}

void MiscDataController::resetForTests() { slot().reset(); }

MiscDataController::MiscDataController() = default;

std::optional<std::string> MiscDataController::GetPackageName(std::int32_t& index) const {
    index = -1;
    return std::nullopt;
}
std::optional<std::string> MiscDataController::GetPackageName() const { return std::nullopt; }
bool MiscDataController::NeedToDisplayPopup() const { return false; }
void MiscDataController::SetLastPopupTime() {}
bool MiscDataController::CanShowRatingPopup() const { return false; }
void MiscDataController::saveMiscDataToLocal() const {}
void MiscDataController::loadMiscDataFromLocal() {}
void MiscDataController::registerSaveOwner() {}

}  // namespace Brask::Quarvel
