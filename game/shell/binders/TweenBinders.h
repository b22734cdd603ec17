#pragma once

#include <memory>

#include "framework/ui/display/TweenBinder.h"
#include "platform/AnimationCurve.h"
#include "platform/Color.h"
#include "platform/Transform.h"
#include "platform/particles/ParticleSystem.h"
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

// The fade of a particle effect: the alpha of its start colour's upper bound.
class ParticleColorMaxAlphaTweenBinder : public ColorAlphaTweenBinder {
public:
    // Set in the scene, else the particle system on the binder's own object.
    std::shared_ptr<Platform::ParticleSystem> particles;

    [[nodiscard]] Platform::Color getColor() const override {
        return particles ? particles->startColor.colorMax : Platform::Color();
    }
    void setColor(Platform::Color color) override {
        if (!particles) return;
        Platform::MinMaxGradient gradient = particles->startColor;
        gradient.colorMax = color;
        particles->startColor = gradient;
    }

protected:
    void awake() override {
        if (!particles) particles = getComponent<Platform::ParticleSystem>();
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

template <class T, class... Fields>
[[nodiscard]] constexpr auto describeAlphaTween(std::string_view className, Fields... fields) {
    return LumHost::UI::describeTweenBinder<T>(className, Platform::makeField<T>("alphaCurve", &T::alphaCurve), fields...);
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiColorAlphaTweenBinder>) {
    using T = GuiColorAlphaTweenBinder;
    return describeAlphaTween<T>("Brask.Quarvel.GuiColorAlphaTweenBinder", Platform::makeField<T>("graphic", &T::graphic));
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<RichColorAlphaTweenBinder>) {
    using T = RichColorAlphaTweenBinder;
    return describeAlphaTween<T>("Brask.Quarvel.RichColorAlphaTweenBinder", Platform::makeField<T>("label", &T::label));
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<ParticleColorMaxAlphaTweenBinder>) {
    using T = ParticleColorMaxAlphaTweenBinder;
    return describeAlphaTween<T>("Brask.Quarvel.ParticleColorMaxAlphaTweenBinder",
                                 Platform::makeField<T>("particles", &T::particles));
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<PositionPointTweenBinder>) {
    using T = PositionPointTweenBinder;
    return LumHost::UI::describeTweenBinder<T>(
        "Brask.Quarvel.PositionPointTweenBinder", Platform::makeField<T>("startPoint", &T::startPoint),
        Platform::makeField<T>("destPoint", &T::destPoint), Platform::makeField<T>("lerpCurve", &T::lerpCurve));
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<AnchoredPositionTweenBinder>) {
    using T = AnchoredPositionTweenBinder;
    return LumHost::UI::describeTweenBinder<T>(
        "Brask.Quarvel.AnchoredPositionTweenBinder", Platform::makeField<T>("rectTransform", &T::rectTransform),
        Platform::makeField<T>("posCurveX", &T::posCurveX), Platform::makeField<T>("posCurveY", &T::posCurveY));
}

}  // namespace Brask::Quarvel
