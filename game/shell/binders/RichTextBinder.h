#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/text/GuiTextBinder.h"
#include "platform/ui/RichText.h"

namespace Brask::Quarvel {

// The framework's text binder over a rich-text label.
class RichTextBinder : public LumHost::UI::GuiTextBinder {
public:
    // Set in the scene, else the label on the binder's own object.
    std::shared_ptr<Platform::RichText> myRichText;

    [[nodiscard]] std::optional<std::string> getText() const override;
    // Without a label an error naming the object is logged.
    void setText(const std::string& text) override;
    // Whether the base has started (and read its template).
    [[nodiscard]] bool started() const noexcept { return started_; }

protected:
    void awake() override;
    void start() override;

private:
    bool started_ = false;
};

// The rich-text binder as panels place it.
class GuiRichTextBinder : public RichTextBinder {};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<RichTextBinder>) {
    using T = RichTextBinder;
    return LumHost::UI::describeBinder<T>("Brask.Quarvel.RichTextBinder",
                                          Platform::makeField<T>("myRichText", &T::myRichText),
                                          Platform::makeField<T>("canChangeText", &T::canChangeText),
                                          Platform::makeField<T>("canChangeTemplate", &T::canChangeTemplate));
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiRichTextBinder>) {
    using T = GuiRichTextBinder;
    return LumHost::UI::describeBinder<T>("Brask.Quarvel.GuiRichTextBinder",
                                          Platform::makeField<T>("myRichText", &T::myRichText),
                                          Platform::makeField<T>("canChangeText", &T::canChangeText),
                                          Platform::makeField<T>("canChangeTemplate", &T::canChangeTemplate));
}

}  // namespace Brask::Quarvel
