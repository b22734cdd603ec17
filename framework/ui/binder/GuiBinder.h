#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/scope/BehaviourScope.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "platform/Behaviour.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {

// The base of every widget binder: finds the nearest scope when it starts,
// watches keys on it (and remembers each watch so that it can end them all),
// and shows or hides its scene object by the key "enable". Widget events
// call back into the model through `fireCallback`, which looks the callback
// up at the moment of the event.
class GuiBinder : public Platform::Behaviour {
public:
    // The scope read; set in the scene, else found when the binder starts.
    std::shared_ptr<BehaviourScope> myScope;
    // When false the binder leaves its object's active flag alone.
    bool canSetActive = true;

    // Starts the binder again after `markRestart`; nothing otherwise.
    virtual void restart();
    // myScope, searched for first when absent (never set, or destroyed).
    std::shared_ptr<BehaviourScope> findScope();
    // Registers the binder's key watchers; overrides call the base first.
    virtual void monitorProperties();
    // Watches key on the scope and remembers the watch. An empty key is
    // ignored; without a scope "Scope is null!" goes to the engine's error
    // log and nothing is watched.
    void monitorProperty(const std::string& key, const ValueCallback& callback);
    // Ends every watch made through `monitorProperty`, in the order made.
    virtual void unmonitorAllProperties();
    void resetMonitorProperties();
    // Sets the object's own active flag to value unless it already is.
    virtual void changeSceneObjectEnabled(bool value);
    void showSceneObject() { changeSceneObjectEnabled(true); }
    void hideSceneObject() { changeSceneObjectEnabled(false); }
    void disableSceneObject() { changeSceneObjectEnabled(false); }
    // Ends every watch; `restart` will start the binder again.
    void markRestart();

    // Calls the callback stored under key on the scope, if any, with this
    // binder as sender.
    void fireCallback(const std::string& key, const std::vector<Dynamic>& arguments = {});
    // The object's name and the binder's type, as log lines describe a component.
    [[nodiscard]] std::string describe() const;

    [[nodiscard]] bool shouldRestart() const noexcept { return shouldRestart_; }
    // The watches made through `monitorProperty` and not ended.
    [[nodiscard]] std::size_t monitorCount() const noexcept { return stopMonitor.size(); }

protected:
    // The start hook.
    void start() override;
    // The destroy hook.
    void onDestroy() override;

    bool shouldRestart_ = false;

private:
    ValueCallback _changeSceneObjectEnabled;
    std::vector<std::pair<std::string, ValueCallback>> stopMonitor;
};

// The descriptor of a binder class: the base's scene settings, then the
// class's own fields (`Platform::makeField<T>("name", &T::name)`).
template <class T, class... Fields>
[[nodiscard]] constexpr auto describeBinder(std::string_view className, Fields... fields) {
    return Platform::makeRecordDescriptor<T>(
        Platform::TypeKind::Reference, className, "lum_ui",
        Platform::makeField<T, std::shared_ptr<BehaviourScope>>("myScope", &T::myScope),
        Platform::makeField<T, bool>("canSetActive", &T::canSetActive), fields...);
}

// A plain binder only shows and hides its object by "enable": on a panel's
// root it is how the panel follows `showPanel` and `hidePanel`.
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiBinder>) {
    return describeBinder<GuiBinder>("LumHost.UI.GuiBinder");
}

}  // namespace LumHost::UI
