#pragma once

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/element/ButtonElement.h"

namespace LumHost::UI {

// The model of a text input: its current text ("inputValue"); a text entered
// through the binder ("inputCallback") becomes the current one.
class ValueInputElement : public ButtonElement {
public:
    ValueInputElement();
    // Starts from defaultValue.
    explicit ValueInputElement(const std::string& defaultValue);

    [[nodiscard]] static std::shared_ptr<ValueInputElement> create() { return std::make_shared<ValueInputElement>(); }

    // Hears every change of the current text; add and remove with += and -=.
    LumEngine::concurrent::Procedure<const std::string&> onValueChange;

    virtual void setValue(const std::string& value) { setCurrentValue(value); }
    [[nodiscard]] const std::string& currentValue() const noexcept { return currentValue_; }
    // An equal text changes nothing; another is stored, written under
    // "inputValue" and told to `onValueChange`.
    void setCurrentValue(const std::string& value);

private:
    std::string currentValue_;
};

}  // namespace LumHost::UI
