#pragma once

#include <memory>
#include <string>

namespace LumHost::UI {

// A few shared text builders, so that joining texts allocates only the
// result. Main thread only.
class StringBuilderPool {
public:
    StringBuilderPool() = delete;

    // An empty builder (a new one when none is idle).
    [[nodiscard]] static std::shared_ptr<std::string> pop();
    // Gives the builder back, emptied.
    static void push(std::shared_ptr<std::string> builder);
};

}  // namespace LumHost::UI
