#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/services/invasion/InvasionService.h"
#include "game/services/time/ServiceEndpoint.h"
#include "platform/makers/MakersStandIn.h"
#include "tests/game/services/ServicesFixture.h"

namespace ServicesTest {

inline constexpr const char* kMakersToken = "mk-3c1d";
inline constexpr const char* kPlayer = "player-one";

// The services' fixture plus the makers' stand-in on a free loopback port,
// which the service endpoint points at with its token; the backend caps
// waves by the makers' current event, and the player is logged in.
class InvasionFixture : public ServicesFixture {
protected:
    using Makers = Platform::Makers::MakersStandIn;

    InvasionFixture() {
        Brask::Quarvel::InvasionService::resetForTests();
        Brask::Quarvel::ServiceEndpoint::configure({makers->development(), makers->production(), kMakersToken});
        backend->setInvasionIndex([stand = makers.get()] { return stand->currentIndex(); });
        Brask::Quarvel::PlayFabHelper::makeLoginRequest(kPlayer);
    }
    ~InvasionFixture() override {
        backend->setInvasionIndex({});
        Brask::Quarvel::InvasionService::resetForTests();
        Brask::Quarvel::ServiceEndpoint::configure({});
    }

    // The makers' event path answers status and body in place of the event.
    void makersAnswer(int status, std::string body, std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
        for (const char* mode : {"/dev", "/prod"})
            makers->setAnswer(std::string(mode) + Makers::kInvasionPath, Makers::Answer{status, body, delay});
    }

    std::unique_ptr<Makers> makers = std::make_unique<Makers>(kMakersToken);
};

}  // namespace ServicesTest
