#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Sdk {

// The record an SDK stand-in keeps of the calls made into it, one line a
// call, for tests. Keys and ids never appear in it: only whether one was given.
class SdkCalls {
public:
    [[nodiscard]] const std::vector<std::string>& calls() const noexcept { return calls_; }
    void clearCalls() { calls_.clear(); }

protected:
    void record(std::string line) { calls_.push_back(std::move(line)); }
    // "set" or "none": what a record may say of a secret.
    [[nodiscard]] static const char* given(const std::string& secret) { return secret.empty() ? "none" : "set"; }

private:
    std::vector<std::string> calls_;
};

// The process-wide stand-in of type T, made on first use; tests drop it.
template <class T>
class SdkSlot {
public:
    [[nodiscard]] static T& get() {
        auto& held = slot();
        if (!held) held = std::make_unique<T>();
        return *held;
    }
    static void reset() { slot().reset(); }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> held;
        return held;
    }
};

}  // namespace Platform::Sdk
