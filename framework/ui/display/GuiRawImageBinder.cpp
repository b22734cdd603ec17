/*
 * Turns "texture2d" and "color" values into changes on a raw image. A texture name goes from the
 * property callback to changeTexture, which asks the loader shared by all binders and hands the
 * future's result to applyLoaded. Each replacement raises currentLoad_, and a result is used only
 * if it carries the current number. Both the clearing and the loading path end in updateColors, so
 * the colour follows the texture.
 */
#include "framework/ui/display/GuiRawImageBinder.h"

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/NoDestructor.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/ElementValues.h"
#include "platform/Debug.h"

namespace LumHost::UI {

GuiRawImageBinder::ImageLoader& GuiRawImageBinder::imageLoader() {
    // Built on first use and never destroyed, so code that runs during static destruction can
    // still reach it.
    static LumEngine::NoDestructor<ImageLoader> loader;
    return *loader;
}

void GuiRawImageBinder::setLoader(ImageLoader loader) { imageLoader() = std::move(loader); }

void GuiRawImageBinder::awake() {
    // An image set in the scene keeps its own colour here; only one found on the object is
    // coloured at once.
    if (myRawImage) return;
    myRawImage = getComponent<Platform::RawImage>();
    if (myRawImage) updateColors();
}

void GuiRawImageBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    if (canChangeTexture) {
        // Built once and kept in the field, so a repeated call registers the same callback.
        if (!textureChanged) {
            textureChanged = [this](const Dynamic& value) {
                changeTexture(value.isNull() ? std::string() : value.as<std::string>());
            };
        }
        monitorProperty(BinderProperty::texture2dProperty, textureChanged);
    }
    if (canChangeColor) {
        if (!colorChanged) {
            colorChanged = [this](const Dynamic& value) {
                if (hasRawImage()) myRawImage->color = unboxed<Platform::Color>(value);
            };
        }
        monitorProperty(BinderProperty::colorProperty, colorChanged);
    }
}

bool GuiRawImageBinder::hasRawImage() const {
    if (myRawImage) return true;
    Platform::Debug::logError("Raw Image is Null at SceneObject: " + name(), sceneObject().get());
    return false;
}

void GuiRawImageBinder::replaceLoad() {
    // The number goes up before the rejection, so code run by the rejection already finds the old
    // load out of date.
    ++currentLoad_;
    if (loadPromise_ && !loadPromise_->isCompleted()) loadPromise_->reject("Replaced");
}

void GuiRawImageBinder::changeTexture(const std::string& textureName) {
    if (!hasRawImage()) return;
    if (textureName.empty()) {
        replaceLoad();
        myRawImage->texture = nullptr;
        updateColors();
        // Forgetting the name lets the same texture be asked for again after a clear.
        lastTextureName_.clear();
        return;
    }
    if (textureName == lastTextureName_) return;
    const ImageLoader& loader = imageLoader();
    // Checked before the name is stored, so a name asked for without a loader is not taken as
    // already shown later.
    if (!loader) {
        Platform::Debug::logError("Texture Loader not initialized!", sceneObject().get());
        return;
    }
    lastTextureName_ = textureName;
    replaceLoad();
    const LumEngine::concurrent::Promise<bool> promise;
    loadPromise_ = promise;
    const std::uint64_t load = currentLoad_;
    // Held weakly, so a slow load does not keep the binder alive.
    const std::weak_ptr<GuiRawImageBinder> self = selfAs<GuiRawImageBinder>();
    const auto shown = loader(textureName).map([self, load](const std::shared_ptr<Platform::Texture2D>& texture) {
        const auto binder = self.lock();
        return Platform::exists(binder) && binder->applyLoaded(load, texture);
    });
    // The local handle is still usable here even if applyLoaded has already run and dropped
    // loadPromise_.
    promise.completeWithFuture(shown);
}

bool GuiRawImageBinder::applyLoaded(std::uint64_t load, const std::shared_ptr<Platform::Texture2D>& texture) {
    // With load 1 pending, asking for another name makes currentLoad_ 2; when load 1 arrives, 1
    // differs from 2 and the widget stays untouched.
    if (load != currentLoad_ || !myRawImage) return false;
    myRawImage->texture = texture;
    updateColors();
    loadPromise_.reset();
    return true;
}

void GuiRawImageBinder::updateColors() {
    if (!setColors || !myRawImage) return;
    // A load that yields a null texture gets emptyColor, as a cleared one does.
    myRawImage->color = myRawImage->texture ? activeColor : emptyColor;
}

}  // namespace LumHost::UI
