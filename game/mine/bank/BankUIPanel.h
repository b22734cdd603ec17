#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/element/UIElement.h"

namespace Brask::Quarvel {

// The bank's in-world panel, as far as the bank drives it. Built by the bank
// when it is created. Main thread only.
class BankUIPanel final : public LumHost::UI::UIElement {
public:
    void initialize() { setProperty("enable", true); }
    // A manager took the post at start-up.
    void onBankManagerChanged() { ++managerChanges_; }
    [[nodiscard]] std::int32_t managerChanges() const noexcept { return managerChanges_; }

private:
    std::int32_t managerChanges_ = 0;
};

}  // namespace Brask::Quarvel
