/*
 * Wraps engine requests and image fetches in futures. The future-returning overloads create a
 * promise, give it to a routine on the routine executor and return the future of that same
 * promise, which the routine resolves later. The image loads all end in the shared imageRoutine.
 */
#include "framework/host/resources/LocalResourceLoader.h"

#include "platform/AsyncOperation.h"

namespace LumHost::loader {

using LumEngine::concurrent::FutureWithProgress;
using LumEngine::concurrent::PromiseWithProgress;

LocalResourceLoader& LocalResourceLoader::instance() {
    static LocalResourceLoader loader;
    return loader;
}

std::shared_ptr<Platform::SceneObject> LocalResourceLoader::loadTemplate(const std::string& path) const {
    return Platform::Engine::current().resources().load<Platform::SceneObject>(path);
}

FutureWithProgress<bool> LocalResourceLoader::loadSceneAsync(const std::string& sceneName,
                                                            Platform::LoadSceneMode mode) const {
    const PromiseWithProgress<bool> promise;
    RoutineExecutor::instance()->execute(loadSceneAsync(sceneName, mode, promise));
    return promise.futureWithProgress();
}

Platform::Routine LocalResourceLoader::loadSceneAsync(std::string sceneName, Platform::LoadSceneMode mode,
                                                      PromiseWithProgress<bool> promise) const {
    const auto operation = Platform::Engine::current().scenes().loadSceneAsync(std::move(sceneName), mode);
    // The lambda shares ownership of the operation, so progress stays readable as long as the
    // promise keeps the function.
    promise.setProgressFn([operation] { return operation->progress(); });
    co_await Platform::waitFor(operation);
    promise.resolve(true);
}

LocalResourceLoader::Future<Platform::Texture2D> LocalResourceLoader::loadLocalPNG(const std::string& name) const {
    // A refused name such as "../a.png" is swapped for "404.png" before the URL is built, so the
    // caller still gets a texture and the refused text never reaches a path.
    return loadWebPNG(imageFileUrl(isPlainFileName(name) ? name : "404.png"));
}

LocalResourceLoader::Future<Platform::Texture2D> LocalResourceLoader::loadWebPNG(const std::string& url) const {
    const TexturePromise promise;
    RoutineExecutor::instance()->execute(getPNGAsync(url, promise));
    return promise.futureWithProgress();
}

Platform::Routine LocalResourceLoader::getPNGAsync(std::string path, TexturePromise promise) const {
    return imageRoutine(std::move(path), std::move(promise));
}

}  // namespace LumHost::loader
