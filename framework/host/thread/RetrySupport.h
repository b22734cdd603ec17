#pragma once

namespace LumHost {

// Handed to a retrying routine: asks for one more attempt.
class RetrySupport {
public:
    virtual ~RetrySupport() = default;
    // Another attempt after this one finishes, after seconds of game time.
    virtual void requestRetry(float after) = 0;
};

}  // namespace LumHost
