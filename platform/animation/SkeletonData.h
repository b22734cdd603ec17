#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Asset.h"
#include "platform/TemplateField.h"

namespace Platform {

// One animation of a skeleton: its name and how long one play lasts.
struct SkeletonAnimationClip {
    std::string name;
    float duration = 0.0f;

    friend bool operator==(const SkeletonAnimationClip&, const SkeletonAnimationClip&) = default;
};

// What a skeleton can show: its animations and skins (always a "default"
// one). Shipped as JSON, {"animations": [{"name": "idle", "duration": 1.5},
// ...], "skins": ["1", "2"]}: a text resource that templates name by path,
// or a bundle entry of the type kBundleType.
class SkeletonData final : public Asset {
    struct Key {
        explicit Key() = default;
    };

public:
    static constexpr std::string_view kBundleType = "SkeletonData";
    static constexpr std::string_view kDefaultSkin = "default";

    SkeletonData(Key, std::string name, std::vector<SkeletonAnimationClip> animations, std::vector<std::string> skins)
        : Asset(std::move(name)), animations_(std::move(animations)), skins_(std::move(skins)) {}

    // Adds the default skin when skins lacks it. Throws EngineException for
    // an empty or repeated animation name or a negative or non-finite duration.
    [[nodiscard]] static std::shared_ptr<SkeletonData> create(std::string name,
                                                              std::vector<SkeletonAnimationClip> animations,
                                                              std::vector<std::string> skins = {});
    // Throws EngineException for bytes that are no such JSON object or break
    // the rules of `create`.
    [[nodiscard]] static std::shared_ptr<SkeletonData> decode(std::string name, std::span<const std::uint8_t> bytes);
    // Teaches bundles the entry type kBundleType; calling again changes nothing.
    static void registerBundleType();

    // The animation of that name; none when there is none.
    [[nodiscard]] const SkeletonAnimationClip* findAnimation(std::string_view name) const;
    [[nodiscard]] bool hasSkin(std::string_view name) const;
    [[nodiscard]] const std::vector<SkeletonAnimationClip>& animations() const noexcept { return animations_; }
    [[nodiscard]] const std::vector<std::string>& skins() const noexcept { return skins_; }

private:
    std::vector<SkeletonAnimationClip> animations_;
    std::vector<std::string> skins_;
};

// A resource path of a JSON text holding skeleton data; null for none.
template <>
struct TemplateField<std::shared_ptr<SkeletonData>> {
    static void read(const nlohmann::json& json, std::shared_ptr<SkeletonData>& out, const TemplateReader& reader);
};

}  // namespace Platform
