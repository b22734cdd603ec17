// `coupon`: makes a gift package at the makers' web service.
//   coupon --settings FILE [--code CODE | --new-code] [--reusable] [--production]
//          --reward "hardcurrency(Hard, 100)" [--reward ...]
// The settings file (outside the repository) holds the service's two base
// addresses and the admin credential. Prints the status; exits 1 on failure.
#include <iostream>
#include <string>
#include <vector>

#include "tools/coupon/CouponRules.h"

namespace {

int usage() {
    std::cerr << "usage: coupon --settings FILE [--code CODE | --new-code] [--reusable] [--production] "
                 "--reward COMMAND [--reward COMMAND ...]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Brask::Quarvel::Coupon;
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string settingsFile;
    CouponOrder order;
    std::vector<std::string> rewards;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--settings" && hasValue) {
            settingsFile = args[++i];
        } else if (arg == "--code" && hasValue) {
            order.code = args[++i];
        } else if (arg == "--new-code") {
            order.code = GeneratioUUID();
        } else if (arg == "--reusable") {
            order.oneTimeUse = false;
        } else if (arg == "--production") {
            order.forDevelopment = false;
        } else if (arg == "--reward" && hasValue) {
            rewards.push_back(args[++i]);
        } else {
            return usage();
        }
    }
    if (settingsFile.empty()) return usage();
    for (const std::string& reward : rewards) order.rewardsText += (order.rewardsText.empty() ? "" : "\n") + reward;
    try {
        const CouponStatus status = GenerateCodeClicked(order, readSettings(settingsFile));
        (status.success ? std::cout : std::cerr) << status.text << "\ncode: " << order.code << "\n";
        return status.success ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
