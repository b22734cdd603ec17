/*
 * Finds assets by path, reads and decodes their files and keeps the results. load looks first
 * among the added assets, then among those loaded earlier, and then turns to loadFile, which picks
 * a file below the root by its extension and builds an object from its bytes. Reading and decoding
 * report trouble by throwing; loadFile catches that, logs it with the path and returns null. A
 * failed load is not remembered, so the next request for the path tries the file again.
 */
#include "platform/Resources.h"

#include <array>
#include <fstream>
#include <iterator>
#include <span>
#include <system_error>
#include <vector>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/Font.h"
#include "platform/SceneObject.h"
#include "platform/SceneTemplate.h"
#include "platform/Sprite.h"
#include "platform/TemplateError.h"
#include "platform/TextAsset.h"
#include "platform/Texture2D.h"

namespace Platform {

namespace {

// Order matters in these tables: findFile takes the first extension that exists, so "hero.png"
// wins over "hero.jpg".
constexpr std::array<const char*, 1> kTemplateExtensions{".json"};
constexpr std::array<const char*, 3> kImageExtensions{".png", ".jpg", ".jpeg"};
constexpr std::array<const char*, 2> kFontExtensions{".ttf", ".otf"};
constexpr std::array<const char*, 5> kTextExtensions{".txt", ".json", ".bytes", ".csv", ".xml"};

std::span<const char* const> extensionsOf(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template: return kTemplateExtensions;
        case AssetKind::Texture:
        case AssetKind::Sprite: return kImageExtensions;
        case AssetKind::Font: return kFontExtensions;
        case AssetKind::Text: return kTextExtensions;
        case AssetKind::Any: break;
    }
    // Any has no extensions of its own, so findFile finds nothing for it; load splits it into
    // concrete kinds first.
    return {};
}

}  // namespace

bool isAssetOfKind(const Object& asset, AssetKind kind) {
    switch (kind) {
        case AssetKind::Any: return true;
        case AssetKind::Template: return dynamic_cast<const SceneObject*>(&asset) != nullptr;
        case AssetKind::Texture: return dynamic_cast<const Texture2D*>(&asset) != nullptr;
        case AssetKind::Sprite: return dynamic_cast<const Sprite*>(&asset) != nullptr;
        case AssetKind::Font: return dynamic_cast<const Font*>(&asset) != nullptr;
        case AssetKind::Text: return dynamic_cast<const TextAsset*>(&asset) != nullptr;
    }
    return false;
}

namespace {

std::string lastName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The size is checked before the buffer is allocated, so an oversized file costs no memory. An
// empty file gives an empty vector, not an error.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw EngineException("cannot read the file: " + error.message());
    if (size > Resources::kMaxFileBytes) throw EngineException("the file is larger than resources may be");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw EngineException("cannot open the file");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a file that shrank between the size query and the read.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) throw EngineException("the file could not be read whole");
    return bytes;
}

// Clears a marker when the template load that set it ends, however it ends.
class InProgress {
public:
    InProgress(std::set<std::string>& set, std::string path) : set_(set), path_(std::move(path)) { set_.insert(path_); }
    ~InProgress() { set_.erase(path_); }
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;

private:
    std::set<std::string>& set_;
    std::string path_;
};

}  // namespace

std::filesystem::path Resources::root() {
    // The device is asked once, on first use, unless setRoot came earlier.
    if (!root_) root_ = device_.readOnlyAssetsPath() / "Resources";
    return *root_;
}

void Resources::setRoot(std::filesystem::path root) {
    root_ = std::move(root);
    // Cached objects came from the old root. Callers holding them keep them, but the next load
    // builds new ones.
    loaded_.clear();
}

bool Resources::isValidPath(std::string_view path) {
    // A leading '/' would make the path absolute, and joining an absolute path to the root
    // discards the root.
    if (path.empty() || path.front() == '/') return false;
    std::size_t begin = 0;
    while (true) {
        // At the last name find gives npos, which min turns into the path's size. For "ui/" the
        // second name starts at 3 and is empty, so a trailing slash is refused, as is "ui//icon".
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view name = path.substr(begin, end - begin);
        if (name.empty() || name == "." || name == "..") return false;
        // The explicit length 3 keeps the NUL in the set; without it the view would end before the
        // NUL.
        if (name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
        if (end == path.size()) return true;
        begin = end + 1;
    }
}

void Resources::add(const std::string& path, std::shared_ptr<Object> asset) {
    if (!isValidPath(path)) throw EngineException("Not a valid resource path: '" + path + "'");
    if (!asset) throw EngineException("No asset to add at '" + path + "'");
    added_[path] = std::move(asset);
}

std::shared_ptr<Object> Resources::load(std::string_view path, AssetKind kind) {
    const std::string key(path);
    if (!isValidPath(key)) {
        Engine::current().log().logError("Not a valid resource path: '" + key + "'");
        return nullptr;
    }
    // An added asset of another kind does not block the path: the search goes on to the files.
    if (const auto at = added_.find(key); at != added_.end() && isAssetOfKind(*at->second, kind)) return at->second;
    if (kind == AssetKind::Any) {
        // The first kind with a file decides, even if that file then fails to decode. With both
        // "a.json" and "a.png" present, Any gives the template or null, not the texture.
        for (const AssetKind k : {AssetKind::Template, AssetKind::Texture, AssetKind::Font, AssetKind::Text})
            if (findFile(key, k)) return load(path, k);
        return nullptr;
    }
    // The kind is part of the key because one path can be loaded as several kinds, such as a
    // texture and its sprite.
    if (const auto at = loaded_.find({kind, key}); at != loaded_.end()) return at->second;
    auto asset = loadFile(key, kind);
    if (asset) loaded_[{kind, key}] = asset;
    return asset;
}

std::optional<std::filesystem::path> Resources::findFile(const std::string& path, AssetKind kind) {
    for (const char* extension : extensionsOf(kind)) {
        // The extension is appended, not substituted: "map.v2" is looked up as "map.v2.png".
        const auto file = root() / (path + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::shared_ptr<Object> Resources::loadFile(const std::string& path, AssetKind kind) {
    if (kind == AssetKind::Sprite) {
        // Going through load lets the sprite share the cached or added texture of the same path
        // instead of decoding the image again.
        const auto texture = load<Texture2D>(path);
        return texture ? Sprite::create(lastName(path), texture) : nullptr;
    }
    const auto file = findFile(path, kind);
    if (!file) return nullptr;
    EngineLog& log = Engine::current().log();
    try {
        std::vector<std::uint8_t> bytes = readBytes(*file);
        switch (kind) {
            case AssetKind::Template: {
                // If a refers to b and b back to a through this object, the second load of a
                // throws here, inside its own try block. That inner load logs the error and
                // returns null, which ends the recursion.
                if (templatesInProgress_.contains(path)) throw TemplateError("the template refers to itself");
                const InProgress marker(templatesInProgress_, path);
                // The view points into bytes, which outlives the parse.
                const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
                return SceneTemplate::parse(text, *this);
            }
            case AssetKind::Texture: {
                auto texture = Texture2D::create(2, 2, lastName(path));
                if (!texture->loadImage(bytes)) throw EngineException("not a PNG or JPEG image within the size limits");
                return texture;
            }
            case AssetKind::Font: return Font::create(lastName(path), std::move(bytes));
            case AssetKind::Text: return TextAsset::create(lastName(path), std::move(bytes));
            case AssetKind::Sprite:
            case AssetKind::Any: break;
        }
    } catch (const std::exception& e) {
        log.logError("Resource '" + path + "' (" + file->filename().string() + "): " + e.what());
    }
    return nullptr;
}

std::shared_ptr<ResourceRequest> Resources::loadAsync(std::string path, AssetKind kind) {
    auto request = std::make_shared<ResourceRequest>();
    const std::weak_ptr<ResourceRequest> weak = request;
    // The handler holds the request weakly: if the caller has dropped it by then, nothing is
    // loaded. An invalid path is logged at that point too, and the request finishes with null.
    AsyncOperation::completingAfterFrames(1)->addCompletedHandler([this, weak, path = std::move(path), kind](AsyncOperation&) {
        if (const auto r = weak.lock()) r->finishWith(load(path, kind));
    });
    return request;
}

void Resources::clear() {
    added_.clear();
    loaded_.clear();
}

}  // namespace Platform
