/*
 * Forwards scope calls to a scope further up, putting the prefix before each key and cutting it
 * off again when keys are listed. awake() settles the name, the upstream scope and the prefix;
 * start() searches again if no scope was found, then replays the calls queued meanwhile. Changes
 * and watches wait in that queue, while lookups answer at once with nothing.
 */
#include "framework/ui/scope/LumNamespaceScope.h"

#include "framework/observable/LumNamespace.h"
#include "framework/observable/NamespacedMap.h"

namespace LumHost::UI {

using LumEngine::observable::LumNamespace;
using LumEngine::observable::NamespacedMap;

// Runs in awake() once the name is settled; a later change of Namespace does not reach the prefix.
// "hud" gives "hud.", so the key "hp" goes up as "hud.hp".
void LumNamespaceScope::computePrefix() {
    prefix_ = Namespace.empty() ? std::string() : Namespace + std::string(LumNamespace::SEPERATOR);
}

void LumNamespaceScope::findUpstream() {
    const auto owner = sceneObject();
    if (!owner) return;
    // The search starts at the parent because this object's own first scope may be this one, which
    // would then forward its calls to itself without end.
    const auto parent = owner->transform()->parent();
    if (!parent || !parent->sceneObject()) return;  // a namespace scope belongs under a scope
    upstreamScope = BehaviourScope::findAtOrAbove(*parent->sceneObject());
}

void LumNamespaceScope::awake() {
    if (useSceneObjectName) Namespace = name();
    if (!upstreamScope) findUpstream();
    computePrefix();
}

void LumNamespaceScope::start() {
    if (!upstreamScope) findUpstream();
    // Calls made without an upstream scope queue themselves again.
    auto waiting = std::move(actionQueue);
    actionQueue.clear();
    // The loop walks the local deque, so calls that queue themselves again neither run twice here
    // nor disturb the iteration.
    for (auto& call : waiting) call();
}

void LumNamespaceScope::setProperty(const LumEngine::observable::PropertyMapPtr& map) {
    if (!upstreamScope) {
        actionQueue.emplace_back([this, map] { setProperty(map); });
        return;
    }
    // A null map goes up unwrapped, so that the upstream scope follows nothing.
    upstreamScope->setProperty(map ? NamespacedMap<Dynamic>::create(map, prefix_) : map);
}

void LumNamespaceScope::setProperty(const std::string& key, const Dynamic& value) {
    if (!upstreamScope) {
        actionQueue.emplace_back([this, key, value] { setProperty(key, value); });
        return;
    }
    upstreamScope->setProperty(concat(prefix_, key), value);
}

void LumNamespaceScope::monitorProperty(const std::string& key, const ValueCallback& callback) {
    if (!Platform::exists(upstreamScope)) {
        actionQueue.emplace_back([this, key, callback] { monitorProperty(key, callback); });
        return;
    }
    upstreamScope->monitorProperty(concat(prefix_, key), callback);
}

void LumNamespaceScope::stopMonitoring(const std::string& key, const ValueCallback& callback) {
    if (!upstreamScope) {
        // Queued like the watch itself, so a watch made and ended before start() is replayed in
        // that order and does not stay on.
        actionQueue.emplace_back([this, key, callback] { stopMonitoring(key, callback); });
        return;
    }
    upstreamScope->stopMonitoring(concat(prefix_, key), callback);
}

Dynamic LumNamespaceScope::getProperty(const std::string& key) {
    return upstreamScope ? upstreamScope->getProperty(concat(prefix_, key)) : Dynamic();
}

OnElementCallback LumNamespaceScope::getCallback(const std::string& key) {
    return upstreamScope ? upstreamScope->getCallback(concat(prefix_, key)) : OnElementCallback();
}

bool LumNamespaceScope::contains(const std::string& key) {
    return upstreamScope && upstreamScope->contains(concat(prefix_, key));
}

std::vector<std::string> LumNamespaceScope::getKeys() {
    if (!upstreamScope) return {};
    std::vector<std::string> upstream = upstreamScope->getKeys();
    if (Namespace.empty()) return upstream;
    std::vector<std::string> keys;
    for (const std::string& key : upstream) {
        // With the prefix "hud.", the key "hud.hp" is listed as "hp", while "hudson" is left out
        // because the dot is part of the test.
        if (key.starts_with(prefix_)) keys.push_back(key.substr(prefix_.size()));
    }
    return keys;
}

}  // namespace LumHost::UI
