#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/foundation/ToText.h"
#include "framework/observable/IChangeHandler.h"

namespace LumTest {

// A change handler that writes each call as "+i:v", "-i:v" or "=i:new<old",
// replays it on a mirror, and then runs an optional hook (which may throw).
template <class V>
class RecordingHandler final : public LumEngine::observable::IChangeHandler<std::int32_t, V> {
public:
    explicit RecordingHandler(std::vector<V> mirror = {}) : mirror(std::move(mirror)) {}

    void onAdd(const std::int32_t& idx, const V& v) override {
        mirror.insert(mirror.begin() + idx, v);
        record("+" + std::to_string(idx) + ":" + LumEngine::toText(v));
    }
    void onRemove(const std::int32_t& idx, const V& v) override {
        mirror.erase(mirror.begin() + idx);
        record("-" + std::to_string(idx) + ":" + LumEngine::toText(v));
    }
    void onUpdate(const std::int32_t& idx, const V& v, const V& old) override {
        mirror[static_cast<std::size_t>(idx)] = v;
        record("=" + std::to_string(idx) + ":" + LumEngine::toText(v) + "<" + LumEngine::toText(old));
    }

    std::vector<std::string> trail;
    std::vector<V> mirror;
    // Called with each trail entry after it is recorded.
    std::function<void(const std::string&)> hook;

private:
    void record(std::string entry) {
        trail.push_back(entry);
        if (hook) hook(entry);
    }
};

}  // namespace LumTest
