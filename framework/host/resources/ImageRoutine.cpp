/*
 * Fetches an image as a coroutine and turns its bytes into a texture, with a second fetch of a
 * fallback image when the first reports an error. The helpers build the URL for a file in the
 * images folder and check names; the URL helper itself checks nothing, so callers check first.
 */
#include "framework/host/resources/ImageRoutine.h"

#include <utility>

#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/web/WebLoader.h"

namespace LumHost::loader {

namespace {

std::shared_ptr<Platform::Texture2D> decodeInto2x2(const std::vector<std::uint8_t>& bytes) {
    auto texture = Platform::Texture2D::create(2, 2);
    (void)texture->loadImage(bytes);  // a texture that is no image stays 2 × 2, as the engine leaves it
    return texture;
}

}  // namespace

std::string imageFileUrl(const std::string& name) {
    return Platform::WebLoader::fileUrl(Platform::Engine::current().device().readOnlyAssetsPath() / "images" / name);
}

// Two dots are refused anywhere in the name, so "a..b.png" fails as well as "../b.png".
bool isPlainFileName(const std::string& name) {
    const bool plain = !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
    if (!plain) Platform::Debug::logError("Refused file name from data: '" + name + "'");
    return plain;
}

// Both parameters are taken by value because the routine outlives the call that starts it.
Platform::Routine imageRoutine(std::string url, TexturePromise promise) {
    const auto fetch = Platform::WebLoader::fetch(url);
    co_await Platform::waitFor(fetch);
    if (fetch->error().empty()) {
        promise.resolve(decodeInto2x2(fetch->takeData()));
        co_return;
    }
    const auto fallback = Platform::WebLoader::fetch(imageFileUrl("404.png"));
    co_await Platform::waitFor(fallback);
    promise.resolve(decodeInto2x2(fallback->takeData()));
}

}  // namespace LumHost::loader
