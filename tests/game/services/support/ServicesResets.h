#pragma once

namespace ServicesTest {

// The two halves of resetServicesSingletons, in this order, each in a unit of
// its own.
// The online services: backend, invasion, server time, analytics,
// notifications, the ad request and the tutorial panel.
void resetOnlineServices();
// The shop and its popups, the daily rewards, achievements, TVs and the
// community.
void resetServiceScreens();

}  // namespace ServicesTest
