#pragma once

#include <memory>

#include "framework/ui/display/TweenBinder.h"
#include "platform/AnimationCurve.h"
#include "platform/Color.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace Brask::Quarvel {

// Fades a colour: the alpha follows `alphaCurve`, red, green and blue stay.
class ColorAlphaTweenBinder : public LumHost::UI::TweenBinder {
public:
    Platform::AnimationCurve alphaCurve;

    [[nodiscard]] float getDuration() const override { return lastKeyTime(alphaCurve); }
    void doTween(float time) override {
        Platform::Color color = getColor();
        color.a = alphaCurve.evaluate(time);
        setColor(color);
    }
    [[nodiscard]] virtual Platform::Color getColor() const = 0;
    virtual void setColor(Platform::Color color) = 0;
};

// The fade of a UI image.
class GuiColorAlphaTweenBinder : public ColorAlphaTweenBinder {
public:
    // Set in the scene, else the image on the binder's own object.
    std::shared_ptr<Platform::Image> graphic;

    [[nodiscard]] Platform::Color getColor() const override { return graphic ? graphic->color : Platform::Color(); }
    void setColor(Platform::Color color) override {
        if (graphic) graphic->color = color;
    }

protected:
    void awake() override {
        if (!graphic) graphic = getComponent<Platform::Image>();
    }
};

// The fade of a rich-text label.
class RichColorAlphaTweenBinder : public ColorAlphaTweenBinder {
public:
    // Set in the scene, else the label on the binder's own object.
    std::shared_ptr<Platform::RichText> label;

    [[nodiscard]] Platform::Color getColor() const override { return label ? label->color : Platform::Color(); }
    void setColor(Platform::Color color) override {
        if (label) label->color = color;
    }

protected:
    void awake() override {
        if (!label) label = getComponent<Platform::RichText>();
    }
};

// Moves its object from `startPoint` to `destPoint` (read at every step) by `lerpCurve`.
class PositionPointTweenBinder : public LumHost::UI::TweenBinder {
public:
    std::shared_ptr<Platform::Transform> startPoint;
    std::shared_ptr<Platform::Transform> destPoint;
    Platform::AnimationCurve lerpCurve;

    [[nodiscard]] float getDuration() const override { return lastKeyTime(lerpCurve); }
    void doTween(float time) override {
        if (!startPoint || !destPoint) return;
        const float t = lerpCurve.evaluate(time);
        const Platform::Vector3 from = startPoint->position();
        const Platform::Vector3 to = destPoint->position();
        transform()->setPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                                  from.z + (to.z - from.z) * t});
    }
};

// Moves its rectangle's anchored position along two curves.
class AnchoredPositionTweenBinder : public LumHost::UI::TweenBinder {
public:
    // Set in the scene, else the rectangle on the binder's own object.
    std::shared_ptr<Platform::RectTransform> rectTransform;
    Platform::AnimationCurve posCurveX;
    Platform::AnimationCurve posCurveY;

    [[nodiscard]] float getDuration() const override {
        return std::max(lastKeyTime(posCurveX), lastKeyTime(posCurveY));
    }
    void doTween(float time) override { setAnchoredPosition(time); }
    // The curves' values at time, as one step shows them.
    void setAnchoredPosition(float time) {
        if (rectTransform) rectTransform->setAnchoredPosition({posCurveX.evaluate(time), posCurveY.evaluate(time)});
    }

protected:
    void awake() override {
        if (!rectTransform) rectTransform = getComponent<Platform::RectTransform>();
    }
};

}  // namespace Brask::Quarvel
