#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/profile/containers/ProfileContainers.h"

namespace Brask::Quarvel {

// The record update rule: copy the stored record, change the copy, store it.
template <class R>
inline void updateRecord(RecordSet<R>& set, const std::string& key, const std::function<void(R&)>& action) {
    R copy = *set.get(key);
    action(copy);
    set.update(std::make_shared<const R>(std::move(copy)));
}


}  // namespace Brask::Quarvel
