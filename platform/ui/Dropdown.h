#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace Platform {

// A list of text options with one chosen index; every change of the index
// is told to `onValueChanged`.
class Dropdown : public Selectable {
public:
    WidgetEvent<std::int32_t> onValueChanged;

    [[nodiscard]] const std::vector<std::string>& options() const noexcept { return options_; }
    // Appends; the options already there stay.
    void addOptions(const std::vector<std::string>& options) { options_.insert(options_.end(), options.begin(), options.end()); }
    void clearOptions() { options_.clear(); }

    [[nodiscard]] std::int32_t value() const noexcept { return value_; }
    // Clamped to the options; nothing without options or for an equal index.
    void setValue(std::int32_t index) {
        if (options_.empty()) return;
        const auto last = static_cast<std::int32_t>(options_.size()) - 1;
        const std::int32_t clamped = std::clamp(index, 0, last);
        if (clamped == value_) return;
        value_ = clamped;
        onValueChanged.invoke(value_);
    }

private:
    friend constexpr auto lumDescribe(std::type_identity<Dropdown>);

    std::vector<std::string> options_;
    std::int32_t value_ = 0;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<Dropdown>) {
    return makeRecordDescriptor<Dropdown>(TypeKind::Reference, "Platform.Dropdown", "platform",
                                          makeField<Dropdown, bool>("interactable", &Dropdown::interactable),
                                          makeField<Dropdown, std::vector<std::string>>("options", &Dropdown::options_),
                                          makeField<Dropdown, std::int32_t>("value", &Dropdown::value_));
}

}  // namespace Platform
