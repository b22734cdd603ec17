/*
 * Picks the sprite tier from inclusive upper bounds checked in rising order: level 100 is still
 * bank_1, 101 is bank_2 and 601 is bank_5.
 */
#include "game/mine/bank/BankSprite.h"

namespace Brask::Quarvel {

BankSprite bankSpriteFor(std::int32_t level) noexcept {
    if (level <= 100) return BankSprite::bank_1;
    if (level <= 200) return BankSprite::bank_2;
    if (level <= 400) return BankSprite::bank_3;
    if (level <= 600) return BankSprite::bank_4;
    return BankSprite::bank_5;
}

}  // namespace Brask::Quarvel
