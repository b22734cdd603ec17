#pragma once

#include <exception>
#include <string>

#include "framework/foundation/concurrent/Future.h"

namespace ServicesTest {

// The message of a failed future.
template <class T>
[[nodiscard]] std::string failureOf(const LumEngine::concurrent::Future<T>& future) {
    try {
        std::rethrow_exception(future.exception());
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace ServicesTest
