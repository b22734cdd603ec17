/*
 * Keeps the one shared maker in a function-local static, built on first use; the test reset
 * assigns over it, so references from instance() stay valid.
 */
#include "game/modes/invasion/InvasionShopViewMaker.h"

namespace Brask::Quarvel {

namespace {
InvasionShopViewMaker& slot() {
    static InvasionShopViewMaker seams;
    return seams;
}
}  // namespace

InvasionShopViewMaker& InvasionShopViewMaker::instance() { return slot(); }

void InvasionShopViewMaker::resetForTests() { slot() = InvasionShopViewMaker(); }

}  // namespace Brask::Quarvel
