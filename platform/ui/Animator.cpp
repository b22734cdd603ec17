#include "platform/ui/Animator.h"

#include <algorithm>
#include <bit>

#include "platform/Debug.h"
#include "platform/Engine.h"

namespace Platform {

namespace {

constexpr std::string_view kLayerPath = "Base Layer.";

std::uint32_t fnv1a(std::string_view text, std::uint32_t hash = 2166136261u) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::int32_t fullPathHash(std::string_view name) {
    return std::bit_cast<std::int32_t>(fnv1a(name, fnv1a(kLayerPath)));
}

template <class Map>
auto lookUp(const Map& map, const std::string& name) -> std::optional<typename Map::mapped_type> {
    const auto at = map.find(name);
    return at == map.end() ? std::nullopt : std::optional<typename Map::mapped_type>(at->second);
}

}  // namespace

bool AnimatorStateInfo::isName(std::string_view name) const {
    return shortNameHash != 0 && (Animator::stringToHash(name) == shortNameHash || Platform::fullPathHash(name) == fullPathHash ||
                                  Animator::stringToHash(name) == fullPathHash);
}

std::int32_t Animator::stringToHash(std::string_view name) { return std::bit_cast<std::int32_t>(fnv1a(name)); }

const AnimatorState* Animator::current() const {
    if (!controller) return nullptr;
    if (!state_) {
        if (controller->states.empty()) return nullptr;
        state_ = controller->states.front().name;
    }
    return controller->find(*state_);
}

void Animator::enter(const AnimatorState& state) {
    state_ = state.name;
    time_ = 0.0f;
    show(state);
}

void Animator::show(const AnimatorState& state) {
    shown_ = state.name;
    const auto own = transform();
    if (!own) return;
    for (const auto& other : controller->states) {
        for (const auto& path : other.shows) {
            const auto found = own->find(path);
            if (!found) continue;
            const bool shown = std::find(state.shows.begin(), state.shows.end(), path) != state.shows.end();
            found->sceneObject()->setActive(shown);
        }
    }
}

void Animator::play(const std::string& stateName) {
    const AnimatorState* target = controller ? controller->find(stateName) : nullptr;
    if (target == nullptr) {
        Debug::logWarning("Animator has no state named " + stateName, this);
        return;
    }
    enter(*target);
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layerIndex) const {
    const AnimatorState* state = layerIndex == 0 ? current() : nullptr;
    if (state == nullptr) return {};
    return {Platform::fullPathHash(state->name), stringToHash(state->name),
            state->length > 0.0f ? time_ / state->length : 1.0f, state->length};
}

std::string Animator::currentStateName() const {
    const AnimatorState* state = current();
    return state ? state->name : std::string();
}

std::optional<float> Animator::getFloat(const std::string& name) const { return lookUp(floats_, name); }
std::optional<std::int32_t> Animator::getInteger(const std::string& name) const { return lookUp(ints_, name); }
std::optional<bool> Animator::getBool(const std::string& name) const { return lookUp(bools_, name); }

void Animator::update() {
    const AnimatorState* state = current();
    if (state == nullptr) return;
    if (shown_ != state->name) show(*state);
    time_ += Engine::current().time().deltaTime() * speed;
    for (const auto& transition : controller->transitions) {
        if (!transition.from.empty() && transition.from != state->name) continue;
        if (!triggers_.contains(transition.trigger)) continue;
        const AnimatorState* target = controller->find(transition.to);
        if (target == nullptr) continue;
        triggers_.erase(transition.trigger);
        enter(*target);
        return;
    }
    if (!state->loop && !state->next.empty() && time_ >= state->length) {
        if (const AnimatorState* next = controller->find(state->next)) enter(*next);
    }
}

}  // namespace Platform
