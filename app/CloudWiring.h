#pragma once

#include <filesystem>

namespace Tolvenar {

// The cloud save behind its seams: the stand-in saved-games service keeping
// its slots in `cloudDir` (outside the data folder), the cloud front
// initialised and the start-up's cloud check. One at a time; the seams go
// back to their defaults when it goes. Main thread only.
class CloudWiring {
public:
    explicit CloudWiring(const std::filesystem::path& cloudDir);
    ~CloudWiring();
    CloudWiring(const CloudWiring&) = delete;
    CloudWiring& operator=(const CloudWiring&) = delete;

    // Waits until the service's answers sent so far have arrived, so a run
    // does not depend on the host's speed.
    static void settleAnswers();
};

}  // namespace Tolvenar
