#pragma once

#include <algorithm>

#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/Selectable.h"

namespace Platform {

// A scroll view's bar: its handle's position from 0 to 1 (vertical: 1 at the top).
class Scrollbar : public Selectable {
public:
    [[nodiscard]] float value() const noexcept { return value_; }
    // Clamped into 0 to 1.
    void setValue(float value) noexcept { value_ = std::clamp(value, 0.0f, 1.0f); }

private:
    friend constexpr auto lumDescribe(std::type_identity<Scrollbar>);

    float value_ = 1.0f;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<Scrollbar>) {
    return makeRecordDescriptor<Scrollbar>(TypeKind::Reference, "Platform.Scrollbar", "platform",
                                           makeField<Scrollbar, bool>("interactable", &Scrollbar::interactable),
                                           makeField<Scrollbar, float>("value", &Scrollbar::value_));
}

}  // namespace Platform
