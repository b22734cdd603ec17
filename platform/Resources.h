#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Object.h"
#include "platform/ResourceRequest.h"

namespace Platform {

class Device;
class Font;
class SceneObject;
class Sprite;
class TextAsset;
class Texture2D;

// What a resource path is asked for as.
enum class AssetKind { Any, Template, Texture, Sprite, Font, Text };

template <class T>
[[nodiscard]] constexpr AssetKind assetKindOf() {
    if constexpr (std::same_as<T, SceneObject>) return AssetKind::Template;
    else if constexpr (std::same_as<T, Texture2D>) return AssetKind::Texture;
    else if constexpr (std::same_as<T, Sprite>) return AssetKind::Sprite;
    else if constexpr (std::same_as<T, Font>) return AssetKind::Font;
    else if constexpr (std::same_as<T, TextAsset>) return AssetKind::Text;
    else if constexpr (std::same_as<T, Object>) return AssetKind::Any;
    else static_assert(std::same_as<T, Object>, "not a kind of built-in resource");
}

// Whether asset is of the kind (Any: always).
[[nodiscard]] bool isAssetOfKind(const Object& asset, AssetKind kind);

// The engine's built-in resources: assets packed into the app, addressed by
// a path without extension below a read-only root (by default the folder
// "Resources" of the device's read-only assets). A path is found as a file
// with one of its kind's extensions:
//   template  ".json" (the scene-object template format, docs/templates.md)
//   texture   ".png", ".jpg", ".jpeg"      sprite  the same, the whole image
//   font      ".ttf", ".otf"                text    ".txt", ".json", ".bytes", ".csv", ".xml"
// and for Any the first of template, texture, font, text. Code may also add
// assets under a path (they take precedence over files). Loaded assets are
// kept, so a path gives the same object each time. Main thread only.
class Resources {
public:
    // Files above this size are not read.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} * 1024 * 1024;

    explicit Resources(Device& device) : device_(device) {}
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    [[nodiscard]] std::filesystem::path root();
    // Forgets the assets loaded from files (added ones stay).
    void setRoot(std::filesystem::path root);

    // A relative path of names separated by '/', none of them empty, "." or
    // "..", with no '\\', ':' or NUL: what may be looked up at all.
    [[nodiscard]] static bool isValidPath(std::string_view path);

    // Makes asset the resource at path (for every kind it is an instance of).
    // Throws EngineException for an invalid path or no asset.
    void add(const std::string& path, std::shared_ptr<Object> asset);

    // The asset of the kind at path; none when there is none or the path is
    // invalid (logged as an error), or the file cannot be read or decoded
    // (logged as an error with the reason).
    [[nodiscard]] std::shared_ptr<Object> load(std::string_view path, AssetKind kind);
    template <std::derived_from<Object> T>
    [[nodiscard]] std::shared_ptr<T> load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(load(path, assetKindOf<T>()));
    }
    // The same, done in the next frame.
    [[nodiscard]] std::shared_ptr<ResourceRequest> loadAsync(std::string path, AssetKind kind);
    template <std::derived_from<Object> T>
    [[nodiscard]] std::shared_ptr<ResourceRequest> loadAsync(std::string path) {
        return loadAsync(std::move(path), assetKindOf<T>());
    }

    // Forgets every loaded and added asset (engine shutdown).
    void clear();

private:
    [[nodiscard]] std::shared_ptr<Object> loadFile(const std::string& path, AssetKind kind);
    [[nodiscard]] std::optional<std::filesystem::path> findFile(const std::string& path, AssetKind kind);

    Device& device_;
    std::optional<std::filesystem::path> root_;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> added_;
    std::map<std::pair<AssetKind, std::string>, std::shared_ptr<Object>> loaded_;
    std::set<std::string> templatesInProgress_;
};

}  // namespace Platform
