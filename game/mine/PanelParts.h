#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/observable/ObservablePropertyMaps.h"

namespace Brask::Quarvel {

// Mounts each part's model into panel under its key; the procedure returned
// detaches them all, in order.
[[nodiscard]] inline LumEngine::concurrent::Procedure<> attachParts(
    const LumEngine::observable::MutablePropertyMapPtr& panel,
    std::initializer_list<std::pair<LumEngine::observable::PropertyMapPtr, std::string>> parts) {
    std::vector<LumEngine::concurrent::Procedure<>> detach;
    for (const auto& [part, key] : parts) detach.push_back(LumEngine::observable::Observable::attachSubMap(panel, part, key));
    return [detach] {
        for (const auto& one : detach) one();
    };
}

}  // namespace Brask::Quarvel
