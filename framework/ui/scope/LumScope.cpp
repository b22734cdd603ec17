/*
 * Answers lookups from one map, merged_, made of the model's map and the scene-side values, and
 * passes changes on to the watchers of their key. The two parts are made on first use, and merged_
 * is set anew when the adaptor is made or the model map is switched. Both parts report through the
 * same handler to the boardcaster, which is given contains() and getProperty() to look up current
 * values. dispose() readies the scope for another map, whereas onDestroy() also drops the
 * boardcaster.
 */
#include "framework/ui/scope/LumScope.h"

#include "framework/foundation/LogUtil.h"
#include "framework/observable/MergedMap.h"

namespace LumHost::UI {

using LumEngine::observable::MergedMap;
using LumEngine::observable::PropertyMapPtr;

namespace {

// The order of the arguments matters: the first map wins a key both hold, so callers pass the
// model's map first. With one map missing the other is used as it is.
[[nodiscard]] PropertyMapPtr mergeMaps(const PropertyMapPtr& first, const PropertyMapPtr& second) {
    if (!first) return second;
    if (!second) return first;
    return MergedMap<std::string, Dynamic>::create(first, second);
}

}  // namespace

LumScope::LumScope() : boardcaster_(makeBoardcaster()) {}

std::unique_ptr<PropertyChangeBoardcaster> LumScope::makeBoardcaster() {
    return std::make_unique<PropertyChangeBoardcaster>(
        [this](const std::string& key) { return contains(key); },
        [this](const std::string& key) { return getProperty(key); });
}

MapScope::ChangeHandler LumScope::changeHandler() {
    return [this](const std::string& key, const Dynamic& value) { handlePropertyChange(key, value); };
}

MapScope& LumScope::mapScope() {
    if (!mapScope_) mapScope_ = std::make_unique<MapScope>(changeHandler());
    return *mapScope_;
}

AdaptorScope& LumScope::adaptor() {
    if (!adaptor_) {
        adaptor_ = std::make_unique<AdaptorScope>(changeHandler());
        // Needed only once, when the adaptor is made, as later scene-side values go into this same
        // map. If the followed model map is null, the merge gives the adaptor's map alone.
        merged_ = hasMapScope() ? mergeMaps(merged_, adaptor_->map()) : adaptor_->map();
    }
    return *adaptor_;
}

void LumScope::setProperty(const PropertyMapPtr& map) {
    // merged_ is switched before the MapScope follows the new map, so a watcher told of a change
    // during the switch already reads the new values.
    merged_ = hasAdaptor() ? mergeMaps(map, adaptor_->map()) : map;
    mapScope().setProperty(map);
}

void LumScope::setProperty(const std::string& key, const Dynamic& value) {
    adaptor().setProperty(key, value);
}

void LumScope::removeProperty(const std::string& key) { adaptor().removeProperty(key); }

void LumScope::monitorProperty(const std::string& key, const ValueCallback& callback) {
    if (!boardcaster_) {
        LumEngine::LogUtil::log("Boardcaster is null");
        return;
    }
    boardcaster_->monitorProperty(key, callback);
}

void LumScope::stopMonitoring(const std::string& key, const ValueCallback& callback) {
    if (boardcaster_) boardcaster_->stopMonitoring(key, callback);
}

void LumScope::handlePropertyChange(const std::string& key, const Dynamic& value) {
    if (boardcaster_) boardcaster_->issueChange(key, value);
}

Dynamic LumScope::getProperty(const std::string& key) {
    // contains() is false while there is no merged map, which is what allows merged_ to be
    // dereferenced below.
    if (!contains(key)) return Dynamic();
    Dynamic value;
    static_cast<void>(merged_->tryGetValue(key, value));
    return value;
}

OnElementCallback LumScope::getCallback(const std::string& key) { return unboxCallback(getProperty(key)); }

std::vector<std::string> LumScope::getKeys() {
    // Reads mapScope_ directly, since calling mapScope() would make one just to list no keys.
    std::vector<std::string> keys = hasMapScope() ? mapScope_->getKeys() : std::vector<std::string>{};
    if (hasAdaptor()) {
        const auto scene = adaptor_->getKeys();
        keys.insert(keys.end(), scene.begin(), scene.end());
    }
    return keys;
}

bool LumScope::contains(const std::string& key) { return merged_ && merged_->containsKey(key); }

void LumScope::dispose() {
    // The watchers go first, so nothing that happens while the maps are emptied can reach them.
    if (boardcaster_) {
        boardcaster_->dispose();
    } else {
        boardcaster_ = makeBoardcaster();
    }
    if (adaptor_) {
        adaptor_->dispose();
        adaptor_.reset();
    }
    if (mapScope_) {
        mapScope_->dispose();
        mapScope_.reset();
    }
    merged_.reset();
}

void LumScope::onDestroy() {
    // Must come before the reset: dispose() makes a new boardcaster when it finds none, which
    // would undo the drop.
    dispose();
    if (boardcaster_) boardcaster_->dispose();
    boardcaster_.reset();
}

}  // namespace LumHost::UI
