#include "app/TutorialReport.h"

#include <cstdint>

#include "framework/foundation/EnumReflection.h"
#include "game/profile/records/TutorialID.h"
#include "game/services/tutorial/TutorialController.h"
#include "game/services/tutorial/TutorialStateID.h"

namespace Tolvenar {

std::optional<std::string> tutorialStepName() {
    using namespace Brask::Quarvel;
    const std::int32_t id = TutorialController::currentStateId();
    if (id < 0) return std::nullopt;
    // The saved progress names the steps 1 to 16; the first and the last have names of their own.
    if (id == TutorialStateID::StartUp->id()) return "StartUp";
    if (id == TutorialStateID::CleanUp->id()) return "CleanUp";
    return LumEngine::enumName(static_cast<TutorialID>(id));
}

}  // namespace Tolvenar
