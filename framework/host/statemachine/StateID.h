#pragma once

#include <cstdint>
#include <string>

namespace LumGameEngine {

// The identity of one component state: its index in its machine. Each
// identity class (one per machine kind) holds one shared instance per state.
// Equal to another when it is the same object, or when the ids are equal and
// both are of exactly the same class.
class StateID {
public:
    virtual ~StateID() = default;
    StateID(const StateID&) = delete;
    StateID& operator=(const StateID&) = delete;

    [[nodiscard]] std::int32_t id() const noexcept { return id_; }

    // False for none and for an identity of another class.
    [[nodiscard]] bool equals(const StateID* other) const noexcept;
    [[nodiscard]] std::int32_t hashCode() const noexcept { return id_; }
    // "StateID: " followed by the id.
    [[nodiscard]] std::string toString() const;

    [[nodiscard]] friend bool operator==(const StateID& a, const StateID& b) noexcept { return a.equals(&b); }

protected:
    explicit StateID(std::int32_t id) noexcept : id_(id) {}

private:
    std::int32_t id_;
};

}  // namespace LumGameEngine
