/*
 * Turns JSON into checked skeleton data and answers lookups on it. Bundle entries and template
 * fields both go through decode, which reads the two lists and passes them to create, where the
 * rules on names, durations and the default skin are enforced. A decode failure is an
 * EngineException, which the template path converts to TemplateError.
 */
#include "platform/animation/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/EngineException.h"
#include "platform/TextAsset.h"
#include "platform/bundles/AssetTypes.h"

namespace Platform {

namespace {

std::vector<SkeletonAnimationClip> clipsOf(const nlohmann::json& json, const std::string& name) {
    std::vector<SkeletonAnimationClip> clips;
    const auto list = json.find("animations");
    // A missing list counts as empty, while one of the wrong type, null included, is an error.
    if (list == json.end()) return clips;
    if (!list->is_array()) throw EngineException("Skeleton data " + name + " has no animation list");
    for (const auto& entry : *list) {
        const auto clipName = entry.find("name");
        const auto duration = entry.find("duration");
        // Calling find on a value that is not an object yields end() instead of throwing, so the
        // lookups above may run before this test.
        if (!entry.is_object() || clipName == entry.end() || !clipName->is_string() || duration == entry.end() ||
            !duration->is_number())
            throw EngineException("Skeleton data " + name + " has an animation without name or duration");
        clips.push_back({clipName->get<std::string>(), duration->get<float>()});
    }
    return clips;
}

std::vector<std::string> skinsOf(const nlohmann::json& json, const std::string& name) {
    std::vector<std::string> skins;
    const auto list = json.find("skins");
    if (list == json.end()) return skins;
    if (!list->is_array()) throw EngineException("Skeleton data " + name + " has no skin list");
    for (const auto& skin : *list) {
        if (!skin.is_string()) throw EngineException("Skeleton data " + name + " has a skin without a name");
        skins.push_back(skin.get<std::string>());
    }
    return skins;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::create(std::string name, std::vector<SkeletonAnimationClip> animations,
                                                   std::vector<std::string> skins) {
    for (auto at = animations.begin(); at != animations.end(); ++at) {
        // Compares with earlier clips only: in idle, run, idle the third is the one rejected.
        // Unique names let findAnimation stop at the first match.
        if (at->name.empty() || std::any_of(animations.begin(), at, [&](const auto& c) { return c.name == at->name; }))
            throw EngineException("Skeleton data " + name + " has an empty or repeated animation name");
        // NaN needs the isfinite test because it is not less than 0. Zero passes;
        // TrackEntry::animationTime returns early for it.
        if (!std::isfinite(at->duration) || at->duration < 0.0f)
            throw EngineException("Skeleton data " + name + " has animation " + at->name + " of a bad duration");
    }
    // Skins 1 and 2 become default, 1, 2; a default already listed keeps its place.
    if (std::find(skins.begin(), skins.end(), kDefaultSkin) == skins.end())
        skins.insert(skins.begin(), std::string(kDefaultSkin));
    // Key is private to the class, so outside code has to come through the checks above.
    return std::make_shared<SkeletonData>(Key{}, std::move(name), std::move(animations), std::move(skins));
}

std::shared_ptr<SkeletonData> SkeletonData::decode(std::string name, std::span<const std::uint8_t> bytes) {
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw EngineException("Skeleton data " + name + " is not a JSON object");
    auto clips = clipsOf(json, name);
    auto skins = skinsOf(json, name);
    // The name is moved only here because both readers above still need it for their messages.
    return create(std::move(name), std::move(clips), std::move(skins));
}

void SkeletonData::registerBundleType() {
    if (AssetTypes::isKnown(kBundleType)) return;
    AssetTypes::registerType(std::string(kBundleType), [](const std::string& name, std::span<const std::uint8_t> bytes) {
        return std::static_pointer_cast<Object>(decode(name, bytes));
    });
}

// The pointer refers into this object's own vector, so it is valid only while the skeleton data
// lives.
const SkeletonAnimationClip* SkeletonData::findAnimation(std::string_view name) const {
    const auto at = std::find_if(animations_.begin(), animations_.end(), [&](const auto& c) { return c.name == name; });
    return at == animations_.end() ? nullptr : &*at;
}

bool SkeletonData::hasSkin(std::string_view name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

void TemplateField<std::shared_ptr<SkeletonData>>::read(const nlohmann::json& json, std::shared_ptr<SkeletonData>& out,
                                                          const TemplateReader& reader) {
    if (json.is_null()) {
        out = nullptr;
        return;
    }
    if (!json.is_string()) throw TemplateError("expected a resource path or null");
    const auto text = reader.resource<TextAsset>(json.get<std::string>());
    try {
        // The assignment happens only after decode succeeds, so bad data leaves out with its
        // former value.
        out = SkeletonData::decode(text->name(), text->bytes());
    } catch (const EngineException& e) {
        throw TemplateError(e.what());
    }
}

}  // namespace Platform
