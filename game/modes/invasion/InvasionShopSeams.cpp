/*
 * Keeps the shop's item view maker in one static object; resetForTests assigns over it, so
 * references from instance() stay valid.
 */
#include "game/modes/invasion/InvasionShopSeams.h"

namespace Brask::Quarvel {

namespace {
InvasionShopSeams& slot() {
    static InvasionShopSeams seams;
    return seams;
}
}  // namespace

InvasionShopSeams& InvasionShopSeams::instance() { return slot(); }

void InvasionShopSeams::resetForTests() { slot() = InvasionShopSeams(); }

InvasionShopSeams::InvasionShopSeams()
    : makeItemView([](const IapInfo&) { return LumHost::UI::UIElement::create(); }) {}

}  // namespace Brask::Quarvel
