#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/foundation/pooling/ListPool.h"

namespace LumEngine::pooling {

struct ListPoolExtension {
    ListPoolExtension() = delete;

    // Releases the list to the pool of its element type; null is ignored.
    template <class T>
    static void Recycle(std::unique_ptr<std::vector<T>> list) {
        if (list) ListPool<T>::Release(std::move(list));
    }
};

}  // namespace LumEngine::pooling
