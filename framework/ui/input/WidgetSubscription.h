#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/ui/WidgetEvent.h"

namespace LumHost::UI {

// One listener on one widget event, removed by `end` or with this object.
// Holds the widget weakly.
class WidgetSubscription {
public:
    WidgetSubscription() = default;
    WidgetSubscription(const WidgetSubscription&) = delete;
    WidgetSubscription& operator=(const WidgetSubscription&) = delete;
    ~WidgetSubscription() { end(); }

    // Ends the earlier subscription, then listens to widget's event.
    template <class Widget, class Owner, class... Args>
    void subscribe(const std::shared_ptr<Widget>& widget, Platform::WidgetEvent<Args...> Owner::*event,
                   typename Platform::WidgetEvent<Args...>::Listener listener) {
        end();
        const auto id = ((*widget).*event).addListener(std::move(listener));
        std::weak_ptr<Widget> weak = widget;
        end_ = [weak, event, id] {
            if (const auto live = weak.lock()) ((*live).*event).removeListener(id);
        };
    }
    void end() {
        if (end_) std::exchange(end_, {})();
    }
    [[nodiscard]] bool active() const noexcept { return static_cast<bool>(end_); }

private:
    std::function<void()> end_;
};

}  // namespace LumHost::UI
