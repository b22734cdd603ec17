#include "framework/ui/display/GuiImageBinder.h"

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/NoDestructor.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/ElementValues.h"
#include "platform/Debug.h"

namespace LumHost::UI {

GuiImageBinder::SpriteLoader& GuiImageBinder::spriteLoader() {
    static LumEngine::NoDestructor<SpriteLoader> loader;
    return *loader;
}

void GuiImageBinder::setSpriteLoader(SpriteLoader loader) { spriteLoader() = std::move(loader); }

void GuiImageBinder::awake() {
    if (!myImage) myImage = getComponent<Platform::Image>();
}

void GuiImageBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    if (canChangeSprite) {
        if (!spriteNameChanged) {
            spriteNameChanged = [this](const Dynamic& value) {
                changeSpriteName(value.isNull() ? std::string() : value.as<std::string>());
            };
            spriteChanged = [this](const Dynamic& value) {
                if (hasImage()) myImage->sprite = value.as<std::shared_ptr<Platform::Sprite>>();
            };
        }
        monitorProperty(BinderProperty::spriteNameProperty, spriteNameChanged);
        monitorProperty(BinderProperty::spriteProperty, spriteChanged);
    }
    if (canChangeColor) {
        if (!colorChanged) {
            colorChanged = [this](const Dynamic& value) {
                if (hasImage()) myImage->color = unboxed<Platform::Color>(value);
            };
        }
        monitorProperty(BinderProperty::colorProperty, colorChanged);
    }
}

bool GuiImageBinder::tryGetSprite(const std::string& spriteName, std::shared_ptr<Platform::Sprite>& sprite) {
    const SpriteLoader& loader = spriteLoader();
    if (!loader) {
        LumEngine::LogUtil::logError("Sprite Loader not initialized!");
        return false;
    }
    sprite = loader(spriteName);
    return sprite != nullptr;
}

void GuiImageBinder::changeSpriteName(const std::string& spriteName) {
    if (!hasImage()) return;
    if (spriteName.empty()) {
        myImage->sprite = nullptr;
        return;
    }
    std::shared_ptr<Platform::Sprite> sprite;
    if (!tryGetSprite(spriteName, sprite)) {
        myImage->sprite = nullptr;
        Platform::Debug::logError("Sprite cannot be found: " + spriteName, sceneObject().get());
        return;
    }
    myImage->sprite = std::move(sprite);
}

bool GuiImageBinder::hasImage() const {
    if (myImage) return true;
    Platform::Debug::logError("Image is Null at SceneObject: " + name(), sceneObject().get());
    return false;
}

}  // namespace LumHost::UI
