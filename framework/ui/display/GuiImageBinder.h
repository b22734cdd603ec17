#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/Sprite.h"
#include "platform/ui/Image.h"

namespace LumHost::UI {

// Drives an image widget: its sprite by name (through the shared sprite
// loader) or as an object, and its colour.
class GuiImageBinder : public GuiBinder {
public:
    // Sprite name to sprite; none when there is no such sprite.
    using SpriteLoader = std::function<std::shared_ptr<Platform::Sprite>(const std::string&)>;

    // Installs the loader shared by all image binders, replacing any earlier
    // one (none uninstalls it).
    static void setSpriteLoader(SpriteLoader loader);

    // Set in the scene, else the image on the binder's own object.
    std::shared_ptr<Platform::Image> myImage;
    // Follow "spriteName" and "sprite".
    bool canChangeSprite = true;
    // Follow "color".
    bool canChangeColor = true;

    void monitorProperties() override;

    // The sprite of that name through the loader. Without a loader logs
    // "Sprite Loader not initialized!" and fails.
    [[nodiscard]] virtual bool tryGetSprite(const std::string& spriteName, std::shared_ptr<Platform::Sprite>& sprite);
    // An empty name clears the sprite; an unknown one clears it and logs
    // "Sprite cannot be found: " with the name.
    void changeSpriteName(const std::string& spriteName);

protected:
    void awake() override;

private:
    [[nodiscard]] static SpriteLoader& spriteLoader();
    // Logs and answers false without an image.
    [[nodiscard]] bool hasImage() const;

    ValueCallback spriteNameChanged;
    ValueCallback spriteChanged;
    ValueCallback colorChanged;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiImageBinder>) {
    using T = GuiImageBinder;
    return describeBinder<T>("LumHost.UI.GuiImageBinder", Platform::makeField<T>("myImage", &T::myImage),
                             Platform::makeField<T>("canChangeSprite", &T::canChangeSprite),
                             Platform::makeField<T>("canChangeColor", &T::canChangeColor));
}

}  // namespace LumHost::UI
