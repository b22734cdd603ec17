/*
 * Connects view-model properties to sprite renderers. Each awake settles which renderer is used,
 * monitorProperties then subscribes callbacks that write to it, and the callbacks do nothing while
 * there is no renderer. Names go through one loader shared by the SpriteBinder family, while the
 * stateful binder picks from its own table instead. The filling and flipping binders add their
 * subscriptions on top of the base ones.
 */
#include "game/shell/binders/SpriteBinders.h"

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/NoDestructor.h"
#include "framework/ui/element/ElementValues.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::Dynamic;
using LumHost::UI::BinderProperty;

SpriteBinder::SpriteLoader& loader() {
    // Built on first use, so a loader can be installed during start-up whatever the order of
    // static initialisation.
    static LumEngine::NoDestructor<SpriteBinder::SpriteLoader> shared;
    return *shared;
}

constexpr const char* kSpriteSize = "spriteSizeProperty";
constexpr const char* kFillHorizontal = "fillHorizontal";
constexpr const char* kFillVertical = "fillVertical";
constexpr const char* kFlipX = "flipX";
constexpr const char* kFlipY = "flipY";

}  // namespace

void SpriteBinder::setSpriteLoader(SpriteLoader spriteLoader) { loader() = std::move(spriteLoader); }

void SpriteBinder::awake() {
    if (!spriteRenderer) spriteRenderer = getComponent<Platform::SpriteRenderer>();
}

void SpriteBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    // This leaves only the base method: the fill and flip subscriptions of derived binders are
    // still made, governed by their own switches.
    if (!canChangeSprite) return;
    // The four callbacks are created together, so testing one is enough.
    if (!spriteNameChanged) {
        spriteNameChanged = [this](const Dynamic& value) {
            // A null value becomes the empty name, which clears the sprite without logging an
            // error.
            changeSpriteName(value.isNull() ? std::string() : value.as<std::string>());
        };
        spriteChanged = [this](const Dynamic& value) {
            if (spriteRenderer) spriteRenderer->sprite = value.as<std::shared_ptr<Platform::Sprite>>();
        };
        colorChanged = [this](const Dynamic& value) {
            if (spriteRenderer) spriteRenderer->color = LumHost::UI::unboxed<Platform::Color>(value);
        };
        sizeChanged = [this](const Dynamic& value) {
            if (spriteRenderer) spriteRenderer->size = LumHost::UI::unboxed<Platform::Vector2>(value);
        };
    }
    monitorProperty(BinderProperty::spriteNameProperty, spriteNameChanged);
    monitorProperty(BinderProperty::spriteProperty, spriteChanged);
    monitorProperty(BinderProperty::colorProperty, colorChanged);
    monitorProperty(kSpriteSize, sizeChanged);
}

bool SpriteBinder::tryGetSprite(const std::string& spriteName, std::shared_ptr<Platform::Sprite>& sprite) {
    const SpriteLoader& spriteLoader = loader();
    if (!spriteLoader) {
        LumEngine::LogUtil::logError("Sprite Loader not initialized!");
        return false;
    }
    // The output is overwritten even when the lookup fails, but left untouched when no loader is
    // installed.
    sprite = spriteLoader(spriteName);
    return sprite != nullptr;
}

void SpriteBinder::changeSpriteName(const std::string& spriteName) {
    if (!spriteRenderer) return;
    if (spriteName.empty()) {
        spriteRenderer->sprite = nullptr;
        return;
    }
    std::shared_ptr<Platform::Sprite> sprite;
    if (!tryGetSprite(spriteName, sprite)) {
        spriteRenderer->sprite = nullptr;
        Platform::Debug::logError("Sprite cannot be found: " + spriteName, sceneObject().get());
        return;
    }
    spriteRenderer->sprite = std::move(sprite);
}

void FillableSpriteBinder::awake() {
    SpriteBinder::awake();
    // Must follow the base awake, which may only now find the renderer. Without one the recorded
    // size stays (1, 1).
    if (spriteRenderer) recordedSize_ = spriteRenderer->size;
}

void FillableSpriteBinder::monitorProperties() {
    SpriteBinder::monitorProperties();
    if (!horizontalChanged) {
        horizontalChanged = [this](const Dynamic& value) {
            // Scales the recorded width, not the current one, so fills do not compound: with 200
            // recorded, 0.5 gives 100 and a following 0.25 gives 50, not 25. A size set through
            // the size property does not alter this basis, so the next fill replaces its width.
            if (spriteRenderer) spriteRenderer->size.x = recordedSize_.x * value.as<float>();
        };
        verticalChanged = [this](const Dynamic& value) {
            if (spriteRenderer) spriteRenderer->size.y = recordedSize_.y * value.as<float>();
        };
    }
    if (canChangeFillHorizontal) monitorProperty(kFillHorizontal, horizontalChanged);
    if (canChangeFillVertical) monitorProperty(kFillVertical, verticalChanged);
}

void FlippableSpriteBinder::monitorProperties() {
    SpriteBinder::monitorProperties();
    if (!flipXChanged) {
        flipXChanged = [this](const Dynamic& value) {
            if (spriteRenderer) spriteRenderer->flipX = value.as<bool>();
        };
        flipYChanged = [this](const Dynamic& value) {
            if (spriteRenderer) spriteRenderer->flipY = value.as<bool>();
        };
    }
    if (canFlipX) monitorProperty(kFlipX, flipXChanged);
    if (canFlipY) monitorProperty(kFlipY, flipYChanged);
}

void StatefulSpriteBinder::awake() {
    GuiStatefulImageBinder::awake();
    if (!spriteRenderer) spriteRenderer = getComponent<Platform::SpriteRenderer>();
}

void StatefulSpriteBinder::doChangeState(const std::string& state) {
    if (!spriteRenderer) return;
    // The first matching entry wins, even if its sprite is null; the renderer is then still
    // enabled.
    for (const auto& [names, sprite] : table()) {
        if (!names->contains(state)) continue;
        spriteRenderer->sprite = sprite;
        spriteRenderer->enabled = true;
        return;
    }
    spriteRenderer->sprite = nullptr;
    spriteRenderer->enabled = false;
}

}  // namespace Brask::Quarvel
