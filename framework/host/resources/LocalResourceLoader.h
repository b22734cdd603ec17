#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/host/resources/ImageRoutine.h"
#include "framework/host/thread/RoutineExecutor.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Texture2D.h"

namespace LumHost::loader {

// Templates, assets, scenes and images from the engine's built-in resources
// as futures with progress. Every asynchronous load is a routine on the
// routine executor that settles its promise once the engine request is done;
// none of them rejects: what is missing resolves as none. Main thread only.
class LocalResourceLoader {
public:
    template <class T>
    using Future = LumEngine::concurrent::FutureWithProgress<std::shared_ptr<T>>;
    template <class T>
    using Promise = LumEngine::concurrent::PromiseWithProgress<std::shared_ptr<T>>;
    using TemplateFuture = Future<Platform::SceneObject>;

    // The one loader.
    [[nodiscard]] static LocalResourceLoader& instance();

    // The template at path, at once; none when there is none.
    [[nodiscard]] std::shared_ptr<Platform::SceneObject> loadTemplate(const std::string& path) const;
    // loadResourceAsync of a template.
    [[nodiscard]] TemplateFuture loadTemplateAsync(const std::string& path) const {
        return loadResourceAsync<Platform::SceneObject>(path);
    }

    // The asset of type T at path (none when there is none or it is of another type).
    template <class T>
    [[nodiscard]] Future<T> loadResourceAsync(const std::string& path) const {
        const Promise<T> promise;
        RoutineExecutor::instance()->execute(loadResourceAsync<T>(path, promise));
        return promise.futureWithProgress();
    }
    // The routine of that load; its progress is the engine request's.
    template <class T>
    [[nodiscard]] Platform::Routine loadResourceAsync(std::string path, Promise<T> promise) const {
        const auto request = Platform::Engine::current().resources().loadAsync<T>(std::move(path));
        promise.setProgressFn([request] { return request->progress(); });
        co_await Platform::waitFor(request);
        promise.resolve(std::dynamic_pointer_cast<T>(request->asset()));
    }

    // Loads the scene (single replaces the open scenes, additive adds it);
    // true once the engine reports the operation done, whatever its outcome.
    [[nodiscard]] LumEngine::concurrent::FutureWithProgress<bool> loadSceneAsync(const std::string& sceneName,
                                                                                Platform::LoadSceneMode mode) const;
    [[nodiscard]] Platform::Routine loadSceneAsync(std::string sceneName, Platform::LoadSceneMode mode,
                                                   LumEngine::concurrent::PromiseWithProgress<bool> promise) const;

    // The image "images/" + name of the data folder. A name with a
    // separator or ".." is refused (logged) and the fallback image is read.
    [[nodiscard]] Future<Platform::Texture2D> loadLocalPNG(const std::string& name) const;
    // The image at url, or the fallback image when it cannot be fetched.
    [[nodiscard]] Future<Platform::Texture2D> loadWebPNG(const std::string& url) const;
    // The image routine both start.
    [[nodiscard]] Platform::Routine getPNGAsync(std::string path, TexturePromise promise) const;

private:
    LocalResourceLoader() = default;
};

}  // namespace LumHost::loader
