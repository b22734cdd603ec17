#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/ui/Text.h"

namespace LumHost::UI {

// Reveals "text" on its text widget a character (a 16-bit text unit) at a
// time in scaled game time, pausing four times as long after '.', '!', '?',
// a line break or a NUL; "typewriterInstant" shows a text whole at once.
// The speed comes from the scene, "typewriterSpeed" or "typewriterDuration";
// a speed or duration of 0 or less shows every text whole at once.
class GuiTypeWriterBinder : public GuiBinder {
public:
    std::shared_ptr<Platform::Text> myText;
    std::int32_t charsPerSecond = 40;
    // Follow "typewriterSpeed".
    bool canChangeSpeed = false;
    // Follow "typewriterDuration".
    bool canChangeDuration = false;

    void monitorProperties() override;

    [[nodiscard]] const std::string& fullText() const noexcept { return fullText_; }
    // Text units shown.
    [[nodiscard]] std::int32_t cursor() const noexcept { return cursor_; }
    // fullText's length in text units.
    [[nodiscard]] std::int32_t length() const noexcept { return static_cast<std::int32_t>(units_.size()); }

protected:
    void awake() override;
    void update() override;

private:
    // One text unit of fullText: the unit and where the text shown up to and
    // including it ends (a unit inside a surrogate pair shows nothing of it).
    struct Unit {
        char16_t unit;
        std::size_t shownBytes;
    };

    void setFullText(const std::string& text);
    void show(std::int32_t units);

    std::string fullText_;
    std::vector<Unit> units_;
    std::int32_t cursor_ = 0;
    float nextCharTime = 0.0f;
    ValueCallback textChanged;
    ValueCallback instantChanged;
    ValueCallback speedChanged;
    ValueCallback durationChanged;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiTypeWriterBinder>) {
    using T = GuiTypeWriterBinder;
    return describeBinder<T>("LumHost.UI.GuiTypeWriterBinder", Platform::makeField<T>("myText", &T::myText),
                             Platform::makeField<T>("charsPerSecond", &T::charsPerSecond),
                             Platform::makeField<T>("canChangeSpeed", &T::canChangeSpeed),
                             Platform::makeField<T>("canChangeDuration", &T::canChangeDuration));
}

}  // namespace LumHost::UI
