#pragma once

#include "framework/ui/element/UIElement.h"

namespace Brask::Quarvel {

// "timeScale" for a SkeleAnimationBinder.
class SkeleAnimationElement final : public LumHost::UI::UIElement {
public:
    void setTimeScale(float scale) { set("timeScale", scale); }
};

// "fillHorizontal" and "fillVertical" for a fillable sprite.
class WorldSpaceFillableSpriteElement final : public LumHost::UI::UIElement {
public:
    void setFillHorizontal(float fill) { set("fillHorizontal", fill); }
    void setFillVertical(float fill) { set("fillVertical", fill); }
};

// "flipX" and "flipY" for a flippable sprite.
class WorldSpaceFlippableSpriteElement final : public LumHost::UI::UIElement {
public:
    void setFlipX(bool flip) { set("flipX", flip); }
    void setFlipY(bool flip) { set("flipY", flip); }
};

}  // namespace Brask::Quarvel
