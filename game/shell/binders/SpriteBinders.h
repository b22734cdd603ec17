#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/binder/GuiBinder.h"
#include "framework/ui/display/GuiImageBinder.h"
#include "framework/ui/state/GuiStatefulImageBinder.h"
#include "platform/Sprite.h"
#include "platform/Vector2.h"
#include "platform/rendering/SpriteRenderer.h"

namespace Brask::Quarvel {

// Drives a sprite renderer in the mine scene: its sprite by name (through
// the shared loader) or as an object, its colour and its drawn size
// ("spriteName", "sprite", "color", "spriteSizeProperty"); with
// `canChangeSprite` off it follows none of them.
class SpriteBinder : public LumHost::UI::GuiBinder {
public:
    using SpriteLoader = LumHost::UI::GuiImageBinder::SpriteLoader;

    // Installs the loader shared by all sprite binders (none uninstalls it).
    static void setSpriteLoader(SpriteLoader loader);

    // Set in the scene, else the renderer on the binder's own object.
    std::shared_ptr<Platform::SpriteRenderer> spriteRenderer;
    bool canChangeSprite = true;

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
    LumHost::UI::ValueCallback spriteNameChanged;
    LumHost::UI::ValueCallback spriteChanged;
    LumHost::UI::ValueCallback colorChanged;
    LumHost::UI::ValueCallback sizeChanged;
};

// A sprite that fills like a bar: "fillHorizontal" f draws it at f times the
// width it had when made, "fillVertical" at f times the height, each only
// when its switch is on.
class FillableSpriteBinder : public SpriteBinder {
public:
    bool canChangeFillHorizontal = false;
    bool canChangeFillVertical = false;

    void monitorProperties() override;
    // The drawn size recorded when the binder was made.
    [[nodiscard]] Platform::Vector2 recordedSize() const noexcept { return recordedSize_; }

protected:
    void awake() override;

private:
    Platform::Vector2 recordedSize_ = Platform::Vector2::one();
    LumHost::UI::ValueCallback horizontalChanged;
    LumHost::UI::ValueCallback verticalChanged;
};

// A sprite mirrored by "flipX" and "flipY", each only when its switch is on.
class FlippableSpriteBinder : public SpriteBinder {
public:
    bool canFlipX = false;
    bool canFlipY = false;

    void monitorProperties() override;

private:
    LumHost::UI::ValueCallback flipXChanged;
    LumHost::UI::ValueCallback flipYChanged;
};

// Shows on its sprite renderer the sprite of the first entry that lists the
// "state", renderer enabled; a state no entry lists clears and disables it.
class StatefulSpriteBinder : public LumHost::UI::GuiStatefulImageBinder {
public:
    // Set in the scene, else the renderer on the binder's own object.
    std::shared_ptr<Platform::SpriteRenderer> spriteRenderer;

protected:
    void awake() override;
    void doChangeState(const std::string& state) override;
};

template <class T, class... Fields>
[[nodiscard]] constexpr auto describeSpriteBinder(std::string_view className, Fields... fields) {
    return LumHost::UI::describeBinder<T>(className, Platform::makeField<T>("spriteRenderer", &T::spriteRenderer),
                                          Platform::makeField<T>("canChangeSprite", &T::canChangeSprite), fields...);
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<SpriteBinder>) {
    return describeSpriteBinder<SpriteBinder>("Brask.Quarvel.SpriteBinder");
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<FillableSpriteBinder>) {
    using T = FillableSpriteBinder;
    return describeSpriteBinder<T>("Brask.Quarvel.FillableSpriteBinder",
                                   Platform::makeField<T>("canChangeFillHorizontal", &T::canChangeFillHorizontal),
                                   Platform::makeField<T>("canChangeFillVertical", &T::canChangeFillVertical));
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<FlippableSpriteBinder>) {
    using T = FlippableSpriteBinder;
    return describeSpriteBinder<T>("Brask.Quarvel.FlippableSpriteBinder", Platform::makeField<T>("canFlipX", &T::canFlipX),
                                   Platform::makeField<T>("canFlipY", &T::canFlipY));
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<StatefulSpriteBinder>) {
    using T = StatefulSpriteBinder;
    return LumHost::UI::describeBinder<T>("Brask.Quarvel.StatefulSpriteBinder",
                                          Platform::makeField<T>("spriteRenderer", &T::spriteRenderer),
                                          Platform::makeField<T>("sprites", &T::sprites));
}

}  // namespace Brask::Quarvel
