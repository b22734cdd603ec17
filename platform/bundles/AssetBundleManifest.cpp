/*
 * Reads and writes the JSON list of bundles with their dependencies and answers which bundles
 * another one needs. decode checks the whole list before it builds a manifest, so one that came
 * from bytes has unique names and no dependency on an unlisted bundle. The queries look bundles up
 * by name through find and return copies.
 */
#include "platform/bundles/AssetBundleManifest.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/bundles/BundleFile.h"

namespace Platform {

namespace {

[[nodiscard]] std::string nameOf(const nlohmann::json& value) {
    // Also catches a bundle without a name, since decode passes null for a missing one.
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        throw BundleFormatError("bundle manifest: a bundle name must be a non-empty text");
    return value.get<std::string>();
}

}  // namespace

AssetBundleManifest::AssetBundleManifest(std::vector<Bundle> bundles)
    : Asset(std::string(kType)), bundles_(std::move(bundles)) {}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::decode(std::span<const std::uint8_t> bytes) {
    // Parsing does not throw here; bad text gives a discarded value, so it ends in the same
    // BundleFormatError as a missing list.
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("bundles") || !json["bundles"].is_array())
        throw BundleFormatError("bundle manifest: no bundle list");
    std::vector<Bundle> bundles;
    std::unordered_set<std::string> names;
    for (const auto& item : json["bundles"]) {
        if (!item.is_object()) throw BundleFormatError("bundle manifest: a bundle must be an object");
        Bundle bundle{nameOf(item.value("name", nlohmann::json())), {}};
        // Names must be unique because find stops at the first match and would never reach a
        // second bundle of that name.
        if (!names.insert(bundle.name).second) throw BundleFormatError("bundle manifest: repeated bundle " + bundle.name);
        if (item.contains("dependencies")) {
            if (!item["dependencies"].is_array())
                throw BundleFormatError("bundle manifest: dependencies of " + bundle.name + " must be a list");
            for (const auto& dependency : item["dependencies"]) bundle.dependencies.push_back(nameOf(dependency));
        }
        bundles.push_back(std::move(bundle));
    }
    // A pass of its own, after all names are collected, because a bundle may depend on one listed
    // further down.
    for (const auto& bundle : bundles)
        for (const auto& dependency : bundle.dependencies)
            if (!names.contains(dependency))
                throw BundleFormatError("bundle manifest: " + bundle.name + " depends on the unknown bundle " +
                                        dependency);
    return std::make_shared<AssetBundleManifest>(std::move(bundles));
}

// A bundle without dependencies is written with an empty list, which decode accepts just like a
// missing one.
std::string AssetBundleManifest::encode() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& bundle : bundles_) list.push_back({{"name", bundle.name}, {"dependencies", bundle.dependencies}});
    return nlohmann::json{{"bundles", list}}.dump();
}

std::vector<std::string> AssetBundleManifest::getAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(bundles_.size());
    for (const auto& bundle : bundles_) names.push_back(bundle.name);
    return names;
}

std::vector<std::string> AssetBundleManifest::getDirectDependencies(std::string_view bundle) const {
    const Bundle* found = find(bundle);
    // An unknown bundle and one without dependencies both give an empty list.
    return found ? found->dependencies : std::vector<std::string>{};
}

// Walks depth first and lists each bundle when it is first met: if A needs B and C, and both need
// D, the answer for A is B, D, C. A dependency can thus come after the bundle that needs it.
std::vector<std::string> AssetBundleManifest::getAllDependencies(std::string_view bundle) const {
    std::vector<std::string> all;
    // Starts with the asked bundle itself, so a cycle back to it neither lists it nor loops for
    // ever.
    std::unordered_set<std::string> seen{std::string(bundle)};
    // An explicit stack: dependency chains come from outside and may be long.
    std::vector<std::pair<const Bundle*, std::size_t>> stack;
    if (const Bundle* root = find(bundle)) stack.emplace_back(root, 0);
    while (!stack.empty()) {
        // Both names refer into the top stack element, which pop_back and emplace_back can
        // invalidate. The index is therefore advanced before a child is pushed, and neither is
        // used after that.
        auto& [current, next] = stack.back();
        if (next == current->dependencies.size()) {
            stack.pop_back();
            continue;
        }
        const std::string& dependency = current->dependencies[next++];
        if (!seen.insert(dependency).second) continue;
        all.push_back(dependency);
        // The check matters for a manifest built directly from a list, which may name unlisted
        // bundles: such a name is still reported but leads no further.
        if (const Bundle* child = find(dependency)) stack.emplace_back(child, 0);
    }
    return all;
}

const AssetBundleManifest::Bundle* AssetBundleManifest::find(std::string_view bundle) const noexcept {
    const auto it = std::find_if(bundles_.begin(), bundles_.end(), [bundle](const Bundle& b) { return b.name == bundle; });
    return it == bundles_.end() ? nullptr : &*it;
}

}  // namespace Platform
