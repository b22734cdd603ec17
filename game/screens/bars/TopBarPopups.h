#pragma once

#include <functional>

namespace Brask::Quarvel {

// The services' popups that the top bar opens, each a seam with its
// callee's contract; the program's wiring installs both. One per program.
// Main thread only.
struct TopBarPopups {
    [[nodiscard]] static TopBarPopups& instance();
    // Test only: every seam empty again, as in a fresh program.
    static void resetForTests();

    // ReferralPopupUIPanel `showPanel`: the friends (referral) popup.
    std::function<void()> showReferralPopup;
    // SubscriptionOverviewPopupUIPanel `showPanel`: the held subscriptions.
    std::function<void()> showSubscriptionOverview;

};

}  // namespace Brask::Quarvel
