#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// One state of an animator's single layer: how long it plays, whether it
// loops, the state it moves on to when it has played once (none: it stays
// at its end), and the objects its clip shows: paths below the animator's
// object, active in this state and inactive in the others when another
// state shows them.
struct AnimatorState {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::string next;
    std::vector<std::string> shows;
};

LUM_VALUE_RECORD(AnimatorState, "Platform.AnimatorState", "platform", name, length, loop, next, shows)

// A move between states set off by a trigger: from a state (empty: from any
// state) to another.
struct AnimatorTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

LUM_VALUE_RECORD(AnimatorTransition, "Platform.AnimatorTransition", "platform", from, trigger, to)

// The states and transitions an animator plays; it starts in the first state.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    [[nodiscard]] const AnimatorState* find(std::string_view name) const {
        for (const auto& state : states)
            if (state.name == name) return &state;
        return nullptr;
    }
};

LUM_VALUE_RECORD(AnimatorController, "Platform.AnimatorController", "platform", states, transitions)

// What an animator plays now on a layer.
struct AnimatorStateInfo {
    // Hashes of "Base Layer." + the name and of the name alone (0: none).
    std::int32_t fullPathHash = 0;
    std::int32_t shortNameHash = 0;
    // Time in the state over its length (grows past 1 while it stays).
    float normalizedTime = 0.0f;
    float length = 0.0f;

    // Whether this is the state of that name (or full path).
    [[nodiscard]] bool isName(std::string_view name) const;

    friend bool operator==(const AnimatorStateInfo&, const AnimatorStateInfo&) = default;
};

// The engine's state animator, one layer (layer 0). Each frame, in its update,
// time advances by the scaled frame time × `speed`; a set trigger that has a
// transition from the current state (or from any state) is used up and moves
// there; a state that is not looping moves on to its `next` once it has
// played its length. Triggers without a transition stay set. Parameters
// are stored by name and kind. The objects the states show follow the
// state from its entry (the first state from the first update).
class Animator : public Behaviour {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;

    // The hash the animator uses for a state or parameter name.
    [[nodiscard]] static std::int32_t stringToHash(std::string_view name);

    // Moves to the named state at once, from its start. A name the controller
    // lacks logs a warning and changes nothing.
    void play(const std::string& stateName);
    [[nodiscard]] AnimatorStateInfo getCurrentAnimatorStateInfo(int layerIndex) const;
    // The current state's name; empty without a controller.
    [[nodiscard]] std::string currentStateName() const;

    void setTrigger(const std::string& name) { triggers_.insert(name); }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    [[nodiscard]] bool isTriggerSet(const std::string& name) const { return triggers_.contains(name); }
    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    void setInteger(const std::string& name, std::int32_t value) { ints_[name] = value; }
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    // Unset parameters read as none.
    [[nodiscard]] std::optional<float> getFloat(const std::string& name) const;
    [[nodiscard]] std::optional<std::int32_t> getInteger(const std::string& name) const;
    [[nodiscard]] std::optional<bool> getBool(const std::string& name) const;

protected:
    void update() override;

private:
    [[nodiscard]] const AnimatorState* current() const;
    void enter(const AnimatorState& state);
    // The objects the states show, as state shows them.
    void show(const AnimatorState& state);

    mutable std::optional<std::string> state_;  // entered lazily: the controller may be set late
    float time_ = 0.0f;
    // The state whose objects are shown; none before the first.
    std::optional<std::string> shown_;
    std::set<std::string> triggers_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::int32_t> ints_;
    std::map<std::string, bool> bools_;
};

// A template gives the controller inline ({"states": [...], "transitions":
// [...]}); copies share it, as it never changes.
LUM_RECORD(Animator, "Platform.Animator", "platform", controller, speed)

}  // namespace Platform
