#pragma once

#include <string>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/UIElement.h"

namespace Brask::Quarvel {

// A red mark, shown while its key's flag is up. It follows changes only:
// flags already up when it is made show once they change or are loaded.
class NotifierElement final : public LumHost::UI::UIElement {
public:
    explicit NotifierElement(std::string key);

    [[nodiscard]] const std::string& notifierKey() const noexcept { return key_; }
    void setNotifierKey(std::string key) { key_ = std::move(key); }

private:
    void refresh();

    std::string key_;
    LumEngine::concurrent::RegistrationPtr Reg;
};

}  // namespace Brask::Quarvel
