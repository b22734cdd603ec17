/*
 * Gives each failure reason a fixed text, which the store protocol also sends and compares, so
 * changing a word changes the protocol.
 */
#include "platform/store/InAppStore.h"

namespace Platform::Store {

const char* nameOf(FailureReason reason) noexcept {
    switch (reason) {
        case FailureReason::Cancelled: return "cancelled";
        case FailureReason::Failed: return "failed";
        case FailureReason::Unavailable: return "unavailable";
        case FailureReason::UnknownProduct: return "unknown product";
    }
    return "unknown";
}

}  // namespace Platform::Store
