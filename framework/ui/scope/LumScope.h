#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/observable/PropertyMap.h"
#include "framework/ui/scope/AdaptorScope.h"
#include "framework/ui/scope/BehaviourScope.h"
#include "framework/ui/scope/MapScope.h"
#include "framework/ui/scope/PropertyChangeBoardcaster.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {

// The scope of a panel, a list item or a scene object: follows one model map
// and keeps scene-side values behind it (the model wins lookups of a key both
// hold), and tells each key's watchers its values. Watchers stay registered
// when the model map is switched, which is how a recycled list item shows a
// new entry. Once its scene object is destroyed it tells nobody anything.
class LumScope : public BehaviourScope {
public:
    LumScope();

    std::string id = "no id assigned";

    void setProperty(const LumEngine::observable::PropertyMapPtr& map) override;
    // A null value stores and tells nothing (the adaptor is made all the same).
    void setProperty(const std::string& key, const Dynamic& value) override;
    // Removes a scene-side value; nobody is told.
    void removeProperty(const std::string& key);
    // After destruction only logs "Boardcaster is null".
    void monitorProperty(const std::string& key, const ValueCallback& callback) override;
    void stopMonitoring(const std::string& key, const ValueCallback& callback) override;
    // Tells the key's watchers; the change handler of the map and the adaptor.
    void handlePropertyChange(const std::string& key, const Dynamic& value);
    [[nodiscard]] Dynamic getProperty(const std::string& key) override;
    [[nodiscard]] OnElementCallback getCallback(const std::string& key) override;
    // The followed map's keys, then the scene-side keys (a key in both twice).
    [[nodiscard]] std::vector<std::string> getKeys() override;
    [[nodiscard]] bool contains(const std::string& key) override;

    // Forgets the map, the scene-side values and every watcher; the scope can
    // follow a new map afterwards.
    void dispose();

    [[nodiscard]] MapScope& mapScope();
    [[nodiscard]] bool hasMapScope() const noexcept { return mapScope_ != nullptr; }
    [[nodiscard]] AdaptorScope& adaptor();
    [[nodiscard]] bool hasAdaptor() const noexcept { return adaptor_ != nullptr; }
    // What lookups read: none, the model map, the scene-side map, or both merged.
    [[nodiscard]] const LumEngine::observable::PropertyMapPtr& merged() const noexcept { return merged_; }
    // The broadcaster; none once the scope's object was destroyed.
    [[nodiscard]] PropertyChangeBoardcaster* boardcaster() const noexcept { return boardcaster_.get(); }

protected:
    void onDestroy() override;

private:
    [[nodiscard]] std::unique_ptr<PropertyChangeBoardcaster> makeBoardcaster();
    [[nodiscard]] MapScope::ChangeHandler changeHandler();

    std::unique_ptr<PropertyChangeBoardcaster> boardcaster_;
    std::unique_ptr<MapScope> mapScope_;
    std::unique_ptr<AdaptorScope> adaptor_;
    LumEngine::observable::PropertyMapPtr merged_;
};

LUM_RECORD(LumScope, "LumHost.UI.LumScope", "lum_ui", id)

}  // namespace LumHost::UI
