#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/scope/BehaviourScope.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {

// A scope on a child object of a panel that passes everything to the scope
// above it with `Namespace` and "." put in front of each key, so that the
// binders below it reach the sub-element the model mounted under that name.
// Calls that come before the upstream scope is known wait and run, in
// arrival order, when this scope starts.
class LumNamespaceScope : public BehaviourScope {
public:
    // Set in the scene, or the scene object's name when it wakes.
    std::string Namespace;
    // Set in the scene, or the nearest scope at or above the parent object.
    std::shared_ptr<BehaviourScope> upstreamScope;
    bool useSceneObjectName = true;

    // The upstream scope follows map under this namespace: its key k shows as
    // prefix + k, and a key that does not begin with the prefix is absent.
    // This replaces whatever map the upstream scope followed.
    void setProperty(const LumEngine::observable::PropertyMapPtr& map) override;
    void setProperty(const std::string& key, const Dynamic& value) override;
    void monitorProperty(const std::string& key, const ValueCallback& callback) override;
    void stopMonitoring(const std::string& key, const ValueCallback& callback) override;
    // Null, empty, empty and false while there is no upstream scope.
    [[nodiscard]] Dynamic getProperty(const std::string& key) override;
    [[nodiscard]] OnElementCallback getCallback(const std::string& key) override;
    // The upstream keys that begin with the prefix, the prefix cut off; all
    // upstream keys when the namespace is empty.
    [[nodiscard]] std::vector<std::string> getKeys() override;
    [[nodiscard]] bool contains(const std::string& key) override;

    // Namespace followed by "."; empty for an empty namespace.
    [[nodiscard]] const std::string& prefix() const noexcept { return prefix_; }
    [[nodiscard]] std::string concat(const std::string& prefix, const std::string& key) const { return prefix + key; }
    // Calls waiting for the upstream scope.
    [[nodiscard]] std::size_t queuedCalls() const noexcept { return actionQueue.size(); }

protected:
    void awake() override;
    void start() override;

private:
    void findUpstream();
    void computePrefix();

    std::string prefix_;
    std::deque<std::function<void()>> actionQueue;
};

LUM_RECORD(LumNamespaceScope, "LumHost.UI.LumNamespaceScope", "lum_ui", Namespace, upstreamScope, useSceneObjectName)

}  // namespace LumHost::UI
