#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendStandIn.h"
#include "platform/makers/MakersStandIn.h"

namespace Tolvenar {

// The online services of a run: the seams they stand behind, the backend
// and the makers' service (the stand-ins on free loopback ports when asked,
// the backend serving the invasion tables of the assets' "backend" folder
// and capping waves by the makers' current event; else none: every call
// fails and the login keeps retrying) and an ad-mediation SDK that always
// has an advertisement. Made after the root woke, before the start-up runs.
class OnlineWiring {
public:
    // Installs the seams; before the root is made.
    static void install();

    explicit OnlineWiring(bool startBackend);
    ~OnlineWiring();
    OnlineWiring(const OnlineWiring&) = delete;
    OnlineWiring& operator=(const OnlineWiring&) = delete;

    // The stand-in, or none.
    [[nodiscard]] Platform::Backend::BackendStandIn* backend() noexcept { return backend_.get(); }
    [[nodiscard]] Platform::Makers::MakersStandIn* makers() noexcept { return makers_.get(); }

    // "watch", "close" or "fail": what the shown advertisement does; an error
    // text for another word or when none is shown, else empty.
    [[nodiscard]] static std::string answerAd(const std::string& outcome);
    // The advertisement shown, as the screen names it: its placement and the
    // answers it takes; none while none is shown.
    [[nodiscard]] static std::optional<std::string> adLine();
    // The reminders set and cancelled since the last call, a line each (a
    // cancel with none pending gives none).
    [[nodiscard]] std::vector<std::string> newReminders();

private:
    // Before the backend, whose wave cap asks it: the backend stops first.
    std::unique_ptr<Platform::Makers::MakersStandIn> makers_;
    std::unique_ptr<Platform::Backend::BackendStandIn> backend_;
    std::size_t remindersReported_ = 0;
};

}  // namespace Tolvenar
