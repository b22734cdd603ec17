/*
 * Mounts one property map into another and keeps the mounted copies in step, or copies entries
 * across a single time. Attaching runs in a fixed order: refuse loops, copy the present entries,
 * subscribe to later changes, then store the subscription in the target under a numbered key. That
 * stored entry is also what the loop check looks for, so the key format and the check depend on
 * each other.
 */
#include "framework/observable/ObservablePropertyMaps.h"

#include <string_view>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/SubMapRegistration.h"

namespace LumEngine::observable {

namespace {

// Shared by the code that builds registration keys and the code that recognises them; were the two
// to differ, loops would go unnoticed.
constexpr std::string_view regKeyStem = "_reg";

// Whether the last segment of key is a registration entry's ("_reg" + digits).
bool isRegistrationKey(std::string_view key) {
    // Prefixes from outer mountings are cut off first: "hud.bar._reg12" is judged by "_reg12"
    // alone.
    const std::size_t dot = key.rfind(LumNamespace::SEPERATOR);
    const std::string_view last = dot == std::string_view::npos ? key : key.substr(dot + LumNamespace::SEPERATOR.size());
    // A bare "_reg" is refused here, so the digit loop has at least one character to test.
    if (last.size() <= regKeyStem.size() || last.substr(0, regKeyStem.size()) != regKeyStem) return false;
    for (const char c : last.substr(regKeyStem.size())) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Whether map is subMap or mounted below it: every mounting below subMap has
// its registration entry copied up into subMap, so one walk finds them all.
bool wouldLoop(const PropertyMap& map, const PropertyMap& subMap) {
    if (&map == &subMap) return true;
    for (const auto& [key, value] : subMap) {
        // The type is tested as well as the name, since an ordinary property may be called "_reg5"
        // and hold something else.
        if (!isRegistrationKey(key) || !value.is<std::shared_ptr<SubMapRegistration>>()) continue;
        const auto registration = value.as<std::shared_ptr<SubMapRegistration>>();
        if (registration->subMap().get() == &map) return true;
    }
    return false;
}

}  // namespace

namespace detail {

std::string resolvePrefix(TextOrNull namespaces) {
    std::string prefix(namespaces.value_or(std::string_view()));
    prefix += LumNamespace::SEPERATOR;
    return prefix;
}

}  // namespace detail

namespace Observable {

std::int64_t& registrationCount() noexcept {
    static std::int64_t count = 0;
    return count;
}

concurrent::Procedure<> attachSubMap(const MutablePropertyMapPtr& map, const PropertyMapPtr& subMap,
                                     TextOrNull namespaces) {
    if (!map) throw ArgumentNullException("attachSubMap needs a target map");
    if (!subMap) throw ArgumentNullException("attachSubMap needs a sub-map");
    if (wouldLoop(*map, *subMap)) {
        throw InvalidArgumentException("A map cannot be mounted into itself or into a map mounted below it.");
    }
    // With "hud", key "hp" is mounted as "hud.hp"; with no namespace it stays "hp", whereas
    // embedMap would give ".hp".
    const std::string prefix =
        namespaces.has_value() && !namespaces->empty() ? detail::resolvePrefix(namespaces) : std::string();

    for (const auto& [key, value] : *subMap) map->upsert(prefix + key, value);

    // The callbacks live in the registration the target owns: they hold it weakly.
    const std::weak_ptr<MutablePropertyMap> target = map;
    auto subscription = BulkChangeExtension::register_<std::string, Dynamic>(
        *subMap,
        AddedProcedure<std::string, Dynamic>([target, prefix](const std::string& key, const Dynamic& value) {
            if (const auto held = target.lock()) held->upsert(prefix + key, value);
        }),
        RemovedProcedure<std::string, Dynamic>([target, prefix](const std::string& key, const Dynamic&) {
            const auto held = target.lock();
            if (!held) return;
            std::string mounted = prefix + key;
            // The target may have lost this key on its own, so its presence is checked before
            // removing.
            if (held->containsKey(mounted)) held->remove(std::move(mounted));
        }),
        UpdatedProcedure<std::string, Dynamic>(
            [target, prefix](const std::string& key, const Dynamic& value, const Dynamic&) {
                if (const auto held = target.lock()) held->upsert(prefix + key, value);
            }));
    const auto registration = std::make_shared<SubMapRegistration>(std::move(subscription), subMap);

    // The counter is shared by all maps and moves on with each mounting, so registration entries
    // copied unprefixed into one map do not collide.
    const std::string regKey = std::string(regKeyStem) + std::to_string(registrationCount()++);
    map->set(regKey, Dynamic(registration));

    return concurrent::Procedure<>([target, prefix, registration, regKey, subMap] {
        // Comes before the target is locked, so the subscription ends even when the target is
        // already gone.
        registration->unregister();
        const auto held = target.lock();
        if (!held) return;
        held->remove(regKey);
        // Keys are gathered first because removals fire the target's listeners, which may change
        // subMap during the walk.
        std::vector<std::string> keys;
        for (const auto& entry : *subMap) keys.push_back(entry.first);
        for (const std::string& key : keys) {
            std::string mounted = prefix + key;
            if (held->containsKey(mounted)) held->remove(std::move(mounted));
        }
    });
}

void embedMap(MutablePropertyMap& map, const PropertyMap& embed, TextOrNull namespaces) {
    const std::string prefix = detail::resolvePrefix(namespaces);
    // Nothing is filtered: a registration entry "_reg3" in embed is copied too, as "hud._reg3"
    // under "hud".
    for (const auto& [key, value] : embed) map.upsert(prefix + key, value);
}

void embedProperty(MutablePropertyMap& map, const std::string& key, Dynamic value, TextOrNull namespaces) {
    map.upsert(detail::resolvePrefix(namespaces) + key, std::move(value));
}

}  // namespace Observable

}  // namespace LumEngine::observable
