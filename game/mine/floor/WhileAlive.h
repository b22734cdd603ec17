#pragma once

#include <memory>

namespace Brask::Quarvel {

// Runs work on the face while it lives: the callbacks of a floor's faces sit
// in published maps and subscriptions and must not keep the face alive.
template <class Face, class Work>
[[nodiscard]] auto whileAlive(const std::weak_ptr<Face>& weak, Work work) {
    return [weak, work](auto&&... args) {
        if (const auto face = weak.lock()) work(*face, args...);
    };
}

}  // namespace Brask::Quarvel
