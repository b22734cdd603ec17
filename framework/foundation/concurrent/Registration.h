#pragma once

#include <memory>

namespace LumEngine::concurrent {

// The handle of a subscription. Ending it is final; a second `unregister`
// changes nothing. Events hold their registrations weakly, so the subscriber's
// handle is what keeps a subscription alive.
class Registration {
public:
    virtual ~Registration() = default;

    // Ends the subscription.
    virtual void unregister() = 0;

protected:
    Registration() = default;
    Registration(const Registration&) = default;
    Registration& operator=(const Registration&) = default;
};

// The owning handle that `register_` returns: dropping the last copy ends the
// subscription at once.
using RegistrationPtr = std::shared_ptr<Registration>;

}  // namespace LumEngine::concurrent
