#pragma once

#include <concepts>
#include <memory>
#include <unordered_map>

#include "platform/Object.h"

namespace Platform {

// While a tree is copied: each original object (scene objects, their
// transforms and components) with its copy. References into the copied tree
// are redirected to the copies; references to anything else stay.
class CloneMap {
public:
    void add(const Object& original, std::shared_ptr<Object> copy) { copies_[&original] = std::move(copy); }

    // The copy of what ref points at when it was copied, else ref itself.
    template <std::derived_from<Object> T>
    [[nodiscard]] std::shared_ptr<T> remap(const std::shared_ptr<T>& ref) const {
        if (!ref) return ref;
        const auto at = copies_.find(ref.get());
        if (at == copies_.end()) return ref;
        return std::dynamic_pointer_cast<T>(at->second);
    }

private:
    std::unordered_map<const Object*, std::shared_ptr<Object>> copies_;
};

}  // namespace Platform
