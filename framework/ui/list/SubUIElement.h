#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "framework/observable/MutableSingleSeq.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

// The model of an optional sub-element: publishes it under "list" as a list
// of zero or one item, so a list binder shows one copy or none.
template <std::derived_from<LumEngine::observable::PropertyMap> T>
class SubUIElement : public UIElement {
public:
    using Item = std::shared_ptr<T>;

    SubUIElement() {
        set(BinderProperty::listProperty, Dynamic(LumEngine::observable::Observable::toUISeq(single_)));
    }
    explicit SubUIElement(Item content) : SubUIElement() { setContent(std::move(content)); }

    [[nodiscard]] static std::shared_ptr<SubUIElement> create() { return std::make_shared<SubUIElement>(); }

    // The held sub-element; none when empty.
    [[nodiscard]] Item content() const {
        Item held;
        return single_->tryGetContent(held) ? held : nullptr;
    }
    // A sub-element is shown (an update when another one was); none empties.
    void setContent(Item value) {
        if (value) {
            single_->setContent(std::move(value));
        } else {
            single_->unSet();
        }
    }

    [[nodiscard]] const LumEngine::observable::MutableSingleSeqPtr<Item>& single() const noexcept { return single_; }

private:
    LumEngine::observable::MutableSingleSeqPtr<Item> single_ = LumEngine::observable::MutableSingleSeq<Item>::create();
};

}  // namespace LumHost::UI
