#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace LumTest {

// Chance under a test's control: each draw Next(n) takes the next scripted
// value (0 once they run out) and notes the n it was asked for.
struct ScriptedDraws {
    std::deque<std::int32_t> script;
    std::vector<std::int32_t> asked;

    // The generator for a controller's setGenerator; it refers to this.
    [[nodiscard]] auto next() {
        return [this](std::int32_t n) {
            asked.push_back(n);
            if (script.empty()) return std::int32_t{0};
            const std::int32_t value = script.front();
            script.pop_front();
            return value;
        };
    }
};

}  // namespace LumTest
