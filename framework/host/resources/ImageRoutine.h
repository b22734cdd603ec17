#pragma once

#include <memory>
#include <string>

#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "platform/Routine.h"
#include "platform/Texture2D.h"

namespace LumHost::loader {

using TexturePromise = LumEngine::concurrent::PromiseWithProgress<std::shared_ptr<Platform::Texture2D>>;

// The image routine of the built-in loaders: fetches url (a "file:///" URL
// or a network address); on success decodes it into a new 2 × 2 texture
// (which takes the image's size), otherwise decodes the fallback
// "images/404.png" of the data folder, whatever its fetch gave. The promise
// always resolves with a texture; no progress until then.
[[nodiscard]] Platform::Routine imageRoutine(std::string url, TexturePromise promise);

// The "file:///" URL of "images/" + name in the app's data folder (the
// device's read-only assets).
[[nodiscard]] std::string imageFileUrl(const std::string& name);

// Whether a file name taken from data may be used: not empty, no '/' or
// '\\', no "..". A refused name is logged as an error.
[[nodiscard]] bool isPlainFileName(const std::string& name);

}  // namespace LumHost::loader
