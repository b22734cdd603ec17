#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/element/SelectableElement.h"

namespace LumHost::UI {

// The model of a dropdown: its options and chosen index; a choice reported
// by the binder runs `onOptionChange` when it changes the index.
class DropdownElement : public SelectableElement {
public:
    // The value under "popupListOptions".
    using Options = std::vector<std::string>;

    DropdownElement();

    [[nodiscard]] static std::shared_ptr<DropdownElement> create() { return std::make_shared<DropdownElement>(); }

    LumEngine::concurrent::Procedure<std::int32_t> onOptionChange;

    // currentValue and "popupListIndex".
    void setValue(std::int32_t index);
    void setOptions(Options options);
    // The field only.
    [[nodiscard]] std::int32_t currentValue() const noexcept { return currentValue_; }
    void setCurrentValue(std::int32_t index) noexcept { currentValue_ = index; }

private:
    std::int32_t currentValue_ = 0;
};

}  // namespace LumHost::UI
