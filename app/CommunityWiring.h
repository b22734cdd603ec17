#pragma once

namespace Tolvenar {

// Referrals and coupons in the program: the start-up's community steps, the
// mine's referral multiplier and the top bar's referral popup. Call before
// the game's root is made.
struct CommunityWiring {
    static void install();
    // The referral and coupon popups' panels.
    static void providePanels();
};

}  // namespace Tolvenar
