/*
 * Checks that Texture2D decodes PNG bytes, takes over the size of the image, and refuses bad input
 * without changing what it held. It also covers the bounds on creation and on pixel access.
 */
#include "platform/Texture2D.h"

#include <gtest/gtest.h>

#include "PngBytes.h"
#include "platform/EngineException.h"

namespace {

using Platform::Color;
using Platform::Texture2D;

TEST(Texture2DTest, DecodesAPngAndTakesItsSize) {
    const auto texture = Texture2D::create(2, 2);
    const auto png = PlatformTest::pngBytes(3, 1, {Color::red(), Color::green(), Color{0, 0, 1, 0.4f}});
    ASSERT_TRUE(texture->loadImage(png));
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_EQ(texture->getPixel(0, 0), Color::red());
    EXPECT_EQ(texture->getPixel(1, 0), Color::green());
    // Alpha is stored in eight bits: 0.4 × 255 = 102, which is 66 in hexadecimal.
    EXPECT_EQ(texture->getPixel(2, 0).toHexRgba(), "0000FF66");
}

TEST(Texture2DTest, RefusesWhatIsNoImageOrTooLarge) {
    const auto texture = Texture2D::create(2, 2);
    // Serves as a marker: if it survives with the old width, the refused load left the texture
    // alone.
    texture->setPixel(1, 1, Color::white());
    const std::vector<std::uint8_t> noise{1, 2, 3, 4, 5};
    // Only the header of a 10000 × 10 image: refused before any pixel is decoded.
    const auto wide = PlatformTest::pngBytes(Texture2D::kMaxDimension + 1, 10, {});
    // Neither side exceeds the limit that the wide image breaks, but together they make 25,000,000
    // pixels.
    const auto many = PlatformTest::pngBytes(5000, 5000, {});
    for (const auto* bytes : {&noise, &wide, &many}) {
        EXPECT_FALSE(texture->loadImage(*bytes));
        EXPECT_EQ(texture->width(), 2);
        EXPECT_EQ(texture->getPixel(1, 1), Color::white());
    }
    EXPECT_FALSE(texture->loadImage({}));
}

TEST(Texture2DTest, CreationAndPixelAccessCheckBounds) {
    EXPECT_THROW((void)Texture2D::create(0, 4), Platform::EngineException);
    EXPECT_THROW((void)Texture2D::create(Texture2D::kMaxDimension + 1, 1), Platform::EngineException);
    const auto texture = Texture2D::create(2, 3, "t");
    // Four bytes a pixel: 2 × 3 × 4 = 24.
    EXPECT_EQ(texture->pixels().size(), 24u);
    EXPECT_EQ(texture->getPixel(1, 2), Color::clear());
    // Valid columns are 0 and 1, so x equal to the width is already outside.
    EXPECT_THROW((void)texture->getPixel(2, 0), Platform::EngineException);
}

}  // namespace
