#pragma once

#include <memory>
#include <utility>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/PropertyMap.h"

namespace LumEngine::observable {

// What a mounted sub-map's registration entry holds: the subscription that
// keeps the mounted copy in step, and the sub-map itself, which the mounting
// keeps alive (a view holds its source). Ending it ends the subscription.
class SubMapRegistration final : public concurrent::Registration {
public:
    SubMapRegistration(concurrent::RegistrationPtr subscription, PropertyMapPtr subMap)
        : subMap_(std::move(subMap)), subscription_(std::move(subscription)) {}

    void unregister() override { subscription_->unregister(); }

    // The mounted map.
    [[nodiscard]] const PropertyMapPtr& subMap() const noexcept { return subMap_; }

private:
    PropertyMapPtr subMap_;
    // Last, so the subscription ends before the sub-map may go.
    concurrent::RegistrationPtr subscription_;
};

}  // namespace LumEngine::observable
