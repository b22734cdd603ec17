#pragma once

#include <functional>

namespace Brask::Quarvel {

// The top bar's calls into screens built later, each with its callee's
// contract; until then each shows that screen's stand-in panel. The code
// that builds the callee installs the real call. One per program. Main
// thread only.
struct TopBarPopups {
    [[nodiscard]] static TopBarPopups& instance();
    // Test only: every seam back to its default.
    static void resetForTests();

    // ReferralPopupUIPanel `showPanel`: the friends (referral) popup.
    std::function<void()> showReferralPopup;
    // SubscriptionOverviewPopupUIPanel `showPanel`: the held subscriptions.
    std::function<void()> showSubscriptionOverview;

    TopBarPopups();
};

}  // namespace Brask::Quarvel
