#pragma once

#include <optional>
#include <string>

namespace Tolvenar {

// The running tutorial step's name ("Tutorial5_ClickTower"); none while no
// step runs.
[[nodiscard]] std::optional<std::string> tutorialStepName();

}  // namespace Tolvenar
