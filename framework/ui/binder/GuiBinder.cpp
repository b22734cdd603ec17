#include "framework/ui/binder/GuiBinder.h"

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/TypeName.h"
#include "framework/ui/binder/BinderProperty.h"
#include "platform/Debug.h"

namespace LumHost::UI {

void GuiBinder::restart() {
    if (!shouldRestart_) return;
    start();
    shouldRestart_ = false;
}

void GuiBinder::start() {
    static_cast<void>(findScope());
    monitorProperties();
}

std::shared_ptr<BehaviourScope> GuiBinder::findScope() {
    if (!Platform::exists(myScope)) {
        const auto owner = sceneObject();
        myScope = owner ? BehaviourScope::findAtOrAbove(*owner) : nullptr;
        if (!myScope) LumEngine::LogUtil::logError("Scope not found, " + describe());
    }
    return myScope;
}

void GuiBinder::monitorProperties() {
    if (!canSetActive) return;
    if (!_changeSceneObjectEnabled) {
        _changeSceneObjectEnabled = [this](const Dynamic& value) { changeSceneObjectEnabled(value.as<bool>()); };
    }
    monitorProperty(BinderProperty::enabledProperty, _changeSceneObjectEnabled);
}

void GuiBinder::monitorProperty(const std::string& key, const ValueCallback& callback) {
    if (key.empty()) return;
    if (!myScope) {
        Platform::Debug::logError("Scope is null!", sceneObject().get());
        return;
    }
    myScope->monitorProperty(key, callback);
    stopMonitor.emplace_back(key, callback);
}

void GuiBinder::unmonitorAllProperties() {
    const auto watches = std::move(stopMonitor);
    stopMonitor.clear();
    if (!myScope) return;
    for (const auto& [key, callback] : watches) myScope->stopMonitoring(key, callback);
}

void GuiBinder::resetMonitorProperties() {
    unmonitorAllProperties();
    monitorProperties();
}

void GuiBinder::changeSceneObjectEnabled(bool value) {
    const auto owner = sceneObject();
    if (!owner || owner->activeSelf() == value) return;
    owner->setActive(value);
}

void GuiBinder::markRestart() {
    shouldRestart_ = true;
    unmonitorAllProperties();
}

void GuiBinder::onDestroy() { unmonitorAllProperties(); }

void GuiBinder::fireCallback(const std::string& key, const std::vector<Dynamic>& arguments) {
    if (!myScope) return;
    const OnElementCallback callback = myScope->getCallback(key);
    if (callback) callback(Dynamic(selfAs<GuiBinder>()), arguments);
}

std::string GuiBinder::describe() const {
    return name() + " (" + LumEngine::detail::demangle(typeid(*this).name()) + ")";
}

}  // namespace LumHost::UI
