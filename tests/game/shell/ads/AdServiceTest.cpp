/*
 * Checks the static factory behind AdService: asking without one throws, and a service once made
 * is kept until the factory is replaced.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/foundation/LumException.h"
#include "game/shell/ads/AdService.h"

namespace {

using Brask::Quarvel::AdService;
using Brask::Quarvel::AdService_Dummy;
using Brask::Quarvel::IAdService;

class AdServiceTest : public ::testing::Test {
protected:
    // The factory and the service are static, so they are cleared on both sides of each test.
    AdServiceTest() { AdService::resetForTests(); }
    ~AdServiceTest() override { AdService::resetForTests(); }
};

TEST_F(AdServiceTest, WithoutAFactoryNoServiceIsMadeUp) {
    // Asks twice, so that a first failure cannot leave something behind for the second call to
    // return.
    for (int call = 0; call < 2; ++call) {
        try {
            (void)AdService::GetService();
            FAIL() << "a service appeared without a factory";
        } catch (const LumEngine::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Ad Service Null constructor!");
        }
    }
}

TEST_F(AdServiceTest, TheFactoryMakesTheServiceOnceUntilItIsReplaced) {
    int made = 0;
    AdService::setCtor([&made]() -> std::shared_ptr<IAdService> {
        ++made;
        return std::make_shared<AdService_Dummy>();
    });
    const auto first = AdService::GetService();
    EXPECT_EQ(AdService::GetService(), first);
    EXPECT_EQ(made, 1);

    AdService::setCtor([] { return std::make_shared<AdService_Dummy>(); });
    // The first service is still held here, so a new one cannot reuse its address and the pointer
    // comparison is reliable.
    EXPECT_NE(AdService::GetService(), first);
    EXPECT_EQ(made, 1);
}

}  // namespace
