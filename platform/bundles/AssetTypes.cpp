/*
 * Keeps one table from type tag to decoder function and turns the bytes of bundle entries into
 * assets through it. The built-in kinds are filled in when the table is first used, and
 * registerType() changes the same table, so decode() and isKnown() see additions at once. The
 * table has no lock.
 */
#include "platform/bundles/AssetTypes.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/Font.h"
#include "platform/SceneObject.h"
#include "platform/SceneTemplate.h"
#include "platform/TextAsset.h"
#include "platform/Texture2D.h"
#include "platform/bundles/AssetBundleManifest.h"

namespace Platform {

namespace {

using Decoders = std::map<std::string, AssetTypes::Decoder, std::less<>>;
using Bytes = std::span<const std::uint8_t>;

[[nodiscard]] std::vector<std::uint8_t> copyOf(Bytes bytes) { return {bytes.begin(), bytes.end()}; }

// A function-local static is built on the first call, so registerType() works even during the
// start-up of other static objects. std::less<> lets the lookups take a string_view without
// building a string.
Decoders& decoders() {
    static Decoders all{
        {std::string(AssetTypes::kText),
         [](const std::string& name, Bytes bytes) -> std::shared_ptr<Object> {
             return TextAsset::create(name, copyOf(bytes));
         }},
        {std::string(AssetTypes::kTemplate),
         [](const std::string&, Bytes bytes) -> std::shared_ptr<Object> {
             const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
             return SceneTemplate::parse(text, Engine::current().resources());
         }},
        {std::string(AssetTypes::kTexture),
         [](const std::string& name, Bytes bytes) -> std::shared_ptr<Object> {
             auto texture = Texture2D::create(2, 2, name);
             // A refused image becomes an exception, because a null result from decode() stands
             // for an unknown tag.
             if (!texture->loadImage(bytes)) throw EngineException("not a PNG or JPEG image within the size limits");
             return texture;
         }},
        {std::string(AssetTypes::kFont),
         [](const std::string& name, Bytes bytes) -> std::shared_ptr<Object> { return Font::create(name, copyOf(bytes)); }},
        {std::string(AssetBundleManifest::kType),
         [](const std::string&, Bytes bytes) -> std::shared_ptr<Object> { return AssetBundleManifest::decode(bytes); }},
    };
    return all;
}

}  // namespace

void AssetTypes::registerType(std::string type, Decoder decoder) {
    // insert_or_assign makes the last registration win, also over a built-in kind.
    decoders().insert_or_assign(std::move(type), std::move(decoder));
}

bool AssetTypes::isKnown(std::string_view type) { return decoders().find(type) != decoders().end(); }

std::shared_ptr<Object> AssetTypes::decode(std::string_view type, const std::string& name, Bytes bytes) {
    const auto it = decoders().find(type);
    return it == decoders().end() ? nullptr : it->second(name, bytes);
}

}  // namespace Platform
