/*
 * Turns Arabic text from logical order into a string that a left-to-right renderer can draw as it
 * stands. ICU first joins the letters, then its bidi pass puts the line in visual order. A single
 * status runs through the ICU calls, and a failure gives back the input text.
 */
#include "game/shell/localization/ArabicShaper.h"

#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <memory>
#include <vector>

namespace Brask::Quarvel {
namespace {

struct BidiCloser {
    void operator()(UBiDi* bidi) const noexcept { ubidi_close(bidi); }
};

}  // namespace

std::string shapeArabic(const std::string& text) {
    // ICU is only asked about text with at least one byte, so both buffers below hold real
    // characters.
    if (text.empty()) return text;
    const icu::UnicodeString logical = icu::UnicodeString::fromUTF8(text);
    if (logical.isBogus()) return text;

    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = logical.length();
    // Lam-alef ligatures free a unit each, so the shaped text never grows.
    std::vector<UChar> shaped(static_cast<std::size_t>(length) + 1);
    // Shaping comes before reordering because the flag tells ICU that the letters are in logical
    // order, where neighbours decide each joined form.
    const std::int32_t shapedLength =
        u_shapeArabic(logical.getBuffer(), length, shaped.data(), static_cast<std::int32_t>(shaped.size()),
                      U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK |
                          U_SHAPE_DIGITS_NOOP,
                      &status);
    if (U_FAILURE(status)) return text;

    // Declared after `shaped` and so closed before it: the bidi object refers to that buffer
    // without copying it.
    const std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_open());
    if (!bidi) return text;
    // The first strongly directional character sets the paragraph's direction; text without one
    // counts as right to left.
    ubidi_setPara(bidi.get(), shaped.data(), shapedLength, UBIDI_DEFAULT_RTL, nullptr, &status);
    std::vector<UChar> visual(static_cast<std::size_t>(shapedLength) + 1);
    const std::int32_t visualLength = ubidi_writeReordered(
        bidi.get(), visual.data(), static_cast<std::int32_t>(visual.size()), UBIDI_DO_MIRRORING, &status);
    // One check serves both bidi calls, since an ICU function handed a failed status returns
    // without working.
    if (U_FAILURE(status)) return text;

    std::string out;
    icu::UnicodeString(visual.data(), visualLength).toUTF8String(out);
    return out;
}

}  // namespace Brask::Quarvel
