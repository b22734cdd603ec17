/*
 * Checks a table of key strings row by row, then the helper that wraps text in a colour tag. Each
 * row pairs a BinderProperty constant with a separately typed copy of its text, so a changed
 * constant no longer matches its row. One test walks the table comparing the two, and another
 * walks it again collecting the constants in a set to show that none repeats. The tests only read
 * the table, so they can run in any order or alone. The colour tests don't use the table and
 * compare complete output strings.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/binder/GuiUtils.h"

namespace {

using LumHost::UI::BinderProperty;

// One row of the table. The expected text is written out by hand and not taken from the constant,
// because a value compared with itself could never fail. The members are filled by position and
// all have the same type, so the compiler accepts swapped columns without complaint. Keep the
// order as identifier, constant, literal. A row looks like "fillFinishCBProperty", the constant of
// that name, "fillEndCallback".
struct KeyCase {
    // Used only in failure output, and no check compares it with anything. It has to be typed to
    // match the constant beside it, since a wrong name would leave the tests passing but send the
    // reader of a failure to the wrong row.
    const char* name;
    // The value under test, held as a pointer and not as a copy, so the characters it points to
    // must live as long as the table. Both table tests read this column: one for its exact text,
    // the other for its uniqueness.
    const char* constant;
    // The exact spelling expected, including case. It can't be worked out from the identifier by a
    // rule: tabChangeCallbackProperty holds "tabChangeCB", while tweenFinishCBProperty holds
    // "tweenEndCallback", and mainTextureTilingScaleProperty drops a word to become
    // "mainTextureScale". Copy the key itself when adding a row.
    const char* text;
};

// The whole vocabulary, as models and binders (and the game's scenes) spell it.
const std::vector<KeyCase> kVocabulary = {
        {"enabledProperty", BinderProperty::enabledProperty, "enable"},
        {"widgetEnabledProperty", BinderProperty::widgetEnabledProperty, "enabled"},
        {"componentEnableProperty", BinderProperty::componentEnableProperty, "componentEnable"},
        {"interactableProperty", BinderProperty::interactableProperty, "interactable"},
        {"isSelectedProperty", BinderProperty::isSelectedProperty, "selected"},
        {"selectElementProperty", BinderProperty::selectElementProperty, "selectElement"},
        {"leftClickCBProperty", BinderProperty::leftClickCBProperty, "leftClickCallback"},
        {"rightClickCBProperty", BinderProperty::rightClickCBProperty, "rightClickCallback"},
        {"doubleClickCBProperty", BinderProperty::doubleClickCBProperty, "doubleClickCallback"},
        {"dragClickCBProperty", BinderProperty::dragClickCBProperty, "dragClickCallback"},
        {"hoverCBProperty", BinderProperty::hoverCBProperty, "hoverCallback"},
        {"leftLongPressCBProperty", BinderProperty::leftLongPressCBProperty, "leftLongPressCallback"},
        {"rightLongPressCBProperty", BinderProperty::rightLongPressCBProperty, "rightLongPressCallback"},
        {"leftMouseDownCBProperty", BinderProperty::leftMouseDownCBProperty, "leftMouseDownCallback"},
        {"rightMouseDownCBProperty", BinderProperty::rightMouseDownCBProperty, "rightMouseDownCallback"},
        {"leftMouseUpCBProperty", BinderProperty::leftMouseUpCBProperty, "leftMouseUpCallback"},
        {"rightMouseUpCBProperty", BinderProperty::rightMouseUpCBProperty, "rightMouseUpCallback"},
        {"selectCallbackProperty", BinderProperty::selectCallbackProperty, "selectCallback"},
        {"deselectCallbackProperty", BinderProperty::deselectCallbackProperty, "deselectCallback"},
        {"submitCallbackProperty", BinderProperty::submitCallbackProperty, "submitCallback"},
        {"cancelCallbackProperty", BinderProperty::cancelCallbackProperty, "cancelCallback"},
        {"textProperty", BinderProperty::textProperty, "text"},
        {"templateProperty", BinderProperty::templateProperty, "template"},
        {"combatTextTypeProperty", BinderProperty::combatTextTypeProperty, "textType"},
        {"gradientProperty", BinderProperty::gradientProperty, "gradient"},
        {"gradientTopProperty", BinderProperty::gradientTopProperty, "gradientTop"},
        {"gradientBottomProperty", BinderProperty::gradientBottomProperty, "gradientBottom"},
        {"hyperlinkProperty", BinderProperty::hyperlinkProperty, "hyperlink"},
        {"hyperlinkClickCallbackProperty", BinderProperty::hyperlinkClickCallbackProperty, "hyperlinkClickCallback"},
        {"hyperlinkHoverCallbackProperty", BinderProperty::hyperlinkHoverCallbackProperty, "hyperlinkHoverCallback"},
        {"typewriterLoopProperty", BinderProperty::typewriterLoopProperty, "typewriterLoop"},
        {"typewriterDurationProperty", BinderProperty::typewriterDurationProperty, "typewriterDuration"},
        {"typewriterSpeedProperty", BinderProperty::typewriterSpeedProperty, "typewriterSpeed"},
        {"typewriterInstantProperty", BinderProperty::typewriterInstantProperty, "typewriterInstant"},
        {"spriteNameProperty", BinderProperty::spriteNameProperty, "spriteName"},
        {"spriteProperty", BinderProperty::spriteProperty, "sprite"},
        {"colorProperty", BinderProperty::colorProperty, "color"},
        {"alphaProperty", BinderProperty::alphaProperty, "alpha"},
        {"colorMultiplierProperty", BinderProperty::colorMultiplierProperty, "colorMultiplier"},
        {"alphaMultiplierProperty", BinderProperty::alphaMultiplierProperty, "alphaMultiplier"},
        {"fillPercentProperty", BinderProperty::fillPercentProperty, "fillPercent"},
        {"fillRateProperty", BinderProperty::fillRateProperty, "fillRate"},
        {"fillFinishCBProperty", BinderProperty::fillFinishCBProperty, "fillEndCallback"},
        {"texture2dProperty", BinderProperty::texture2dProperty, "texture2d"},
        {"texture2dCallbackProperty", BinderProperty::texture2dCallbackProperty, "texture2dCallback"},
        {"mainTextureTilingScaleProperty", BinderProperty::mainTextureTilingScaleProperty, "mainTextureScale"},
        {"mainTextureOffsetProperty", BinderProperty::mainTextureOffsetProperty, "mainTextureOffset"},
        {"maskTilingScaleProperty", BinderProperty::maskTilingScaleProperty, "maskTilingScale"},
        {"maskTilingOffsetProperty", BinderProperty::maskTilingOffsetProperty, "maskTilingOffset"},
        {"textureTilingProperty", BinderProperty::textureTilingProperty, "textureTiling"},
        {"textureOffsetProperty", BinderProperty::textureOffsetProperty, "textureOffset"},
        {"materialParameterProperty", BinderProperty::materialParameterProperty, "materialParameter"},
        {"scaleProperty", BinderProperty::scaleProperty, "scale"},
        {"xPositionProperty", BinderProperty::xPositionProperty, "posX"},
        {"yPositionProperty", BinderProperty::yPositionProperty, "posY"},
        {"xyPositionProperty", BinderProperty::xyPositionProperty, "posXY"},
        {"worldPositionProperty", BinderProperty::worldPositionProperty, "worldPosition"},
        {"zRotationProperty", BinderProperty::zRotationProperty, "rotZ"},
        {"heightProperty", BinderProperty::heightProperty, "height"},
        {"widthProperty", BinderProperty::widthProperty, "width"},
        {"repositionProperty", BinderProperty::repositionProperty, "reposition"},
        {"targetProperty", BinderProperty::targetProperty, "target"},
        {"followTargetVisibleProperty", BinderProperty::followTargetVisibleProperty, "followTargetVisible"},
        {"followTargetMaxVisibleProperty", BinderProperty::followTargetMaxVisibleProperty, "followTargetMaxVisible"},
        {"cameraSizeProperty", BinderProperty::cameraSizeProperty, "cameraSize"},
        {"listProperty", BinderProperty::listProperty, "list"},
        {"listPrespawnProperty", BinderProperty::listPrespawnProperty, "listPrespawn"},
        {"tabContentsProperty", BinderProperty::tabContentsProperty, "tabContents"},
        {"buttonContentsProperty", BinderProperty::buttonContentsProperty, "buttonContents"},
        {"currentTabProperty", BinderProperty::currentTabProperty, "currentTab"},
        {"tabChangeCallbackProperty", BinderProperty::tabChangeCallbackProperty, "tabChangeCB"},
        {"tabButtonEnableProperty", BinderProperty::tabButtonEnableProperty, "tabButtonEnable"},
        {"activeTabProperty", BinderProperty::activeTabProperty, "activeTab"},
        {"addPopupProperty", BinderProperty::addPopupProperty, "addPopup"},
        {"clearPopupProperty", BinderProperty::clearPopupProperty, "clearPopup"},
        {"recyclePopupProperty", BinderProperty::recyclePopupProperty, "recyclePopup"},
        {"stateProperty", BinderProperty::stateProperty, "state"},
        {"animationStateProperty", BinderProperty::animationStateProperty, "animationState"},
        {"animationEndCallbackProperty", BinderProperty::animationEndCallbackProperty, "animationEndCallback"},
        {"animatorStateProperty", BinderProperty::animatorStateProperty, "animatorState"},
        {"animatorPlayProperty", BinderProperty::animatorPlayProperty, "animatorPlay"},
        {"animatorStopProperty", BinderProperty::animatorStopProperty, "animatorStop"},
        {"animatorParameterProperty", BinderProperty::animatorParameterProperty, "animatorParam"},
        {"animatorSpeedProperty", BinderProperty::animatorSpeedProperty, "animatorSpeed"},
        {"animatorTriggerProperty", BinderProperty::animatorTriggerProperty, "animatorTrigger"},
        {"effectProperty", BinderProperty::effectProperty, "effect"},
        {"playTweenProperty", BinderProperty::playTweenProperty, "playTween"},
        {"playTweenDirectionProperty", BinderProperty::playTweenDirectionProperty, "playTweenDirection"},
        {"playTweenResetProperty", BinderProperty::playTweenResetProperty, "playTweenReset"},
        {"tweenFinishCBProperty", BinderProperty::tweenFinishCBProperty, "tweenEndCallback"},
        {"rtStudioProperty", BinderProperty::rtStudioProperty, "rtStudio"},
        {"rtResourceProperty", BinderProperty::rtResourceProperty, "resource"},
        {"multipleRRTStudioProperty", BinderProperty::multipleRRTStudioProperty, "multipleResource"},
        {"rtAnimationProperty", BinderProperty::rtAnimationProperty, "animation"},
        {"rtElementConfigProperty", BinderProperty::rtElementConfigProperty, "rtElement"},
        {"valueProperty", BinderProperty::valueProperty, "value"},
        {"currentValueProperty", BinderProperty::currentValueProperty, "current"},
        {"maxProperty", BinderProperty::maxProperty, "max"},
        {"minProperty", BinderProperty::minProperty, "min"},
        {"progressBarStepsProperty", BinderProperty::progressBarStepsProperty, "progressBarSteps"},
        {"progressBarValueChangeCallbackProperty", BinderProperty::progressBarValueChangeCallbackProperty, "progressBarValueChangeCallback"},
        {"counterStartValueProperty", BinderProperty::counterStartValueProperty, "startValue"},
        {"counterEndValueProperty", BinderProperty::counterEndValueProperty, "endValue"},
        {"counterDurationProperty", BinderProperty::counterDurationProperty, "counterDuration"},
        {"counterCompleteCallbackProperty", BinderProperty::counterCompleteCallbackProperty, "completeCallback"},
        {"countdownAmountProperty", BinderProperty::countdownAmountProperty, "countdown"},
        {"countdownRemainingProperty", BinderProperty::countdownRemainingProperty, "remaining"},
        {"countdownEnableProperty", BinderProperty::countdownEnableProperty, "countdownEnable"},
        {"timeUpCallbackProperty", BinderProperty::timeUpCallbackProperty, "timeUpCallback"},
        {"timeChangeCallbackProperty", BinderProperty::timeChangeCallbackProperty, "timeChangeCallback"},
        {"timeFormatterProperty", BinderProperty::timeFormatterProperty, "timeFormatter"},
        {"aaBarOpaqueOffsetProperty", BinderProperty::aaBarOpaqueOffsetProperty, "opaqueOffset"},
        {"aaBarOpaqueSizeProperty", BinderProperty::aaBarOpaqueSizeProperty, "opaqueSize"},
        {"aaBarPointerSizeProperty", BinderProperty::aaBarPointerSizeProperty, "pointerSize"},
        {"aaBarPointerSpeedProperty", BinderProperty::aaBarPointerSpeedProperty, "pointerSpeed"},
        {"aaBarHitProperty", BinderProperty::aaBarHitProperty, "aaBarHit"},
        {"aaBarHitCallbackProperty", BinderProperty::aaBarHitCallbackProperty, "aaBarHitCallback"},
        {"curveInputProperty", BinderProperty::curveInputProperty, "curveInput"},
        {"curveOutputNameProperty", BinderProperty::curveOutputNameProperty, "curveOutputName"},
        {"toggleProperty", BinderProperty::toggleProperty, "toggle"},
        {"toggleCallbackProperty", BinderProperty::toggleCallbackProperty, "toggleCallback"},
        {"sliderValueCallbackProperty", BinderProperty::sliderValueCallbackProperty, "sliderCallback"},
        {"popupListOptionsProperty", BinderProperty::popupListOptionsProperty, "popupListOptions"},
        {"popupListIndexProperty", BinderProperty::popupListIndexProperty, "popupListIndex"},
        {"popupListIndexCallbackProperty", BinderProperty::popupListIndexCallbackProperty, "popupListIndexCallback"},
        {"popupListOptionCallbackProperty", BinderProperty::popupListOptionCallbackProperty, "popupListOptionCallback"},
        {"inputCallbackProperty", BinderProperty::inputCallbackProperty, "inputCallback"},
        {"inputSelectedCallbackProperty", BinderProperty::inputSelectedCallbackProperty, "inputSelectedCallback"},
        {"inputSubmitCallbackProperty", BinderProperty::inputSubmitCallbackProperty, "inputSubmitCallback"},
        {"inputSelectedProperty", BinderProperty::inputSelectedProperty, "inputSelected"},
        {"inputValueProperty", BinderProperty::inputValueProperty, "inputValue"},
        {"keyBindCallbackProperty", BinderProperty::keyBindCallbackProperty, "keyBindCallback"},
        {"keyBindListenProperty", BinderProperty::keyBindListenProperty, "keyBindListen"},
        {"scrollValueProperty", BinderProperty::scrollValueProperty, "scrollValue"},
        {"scrollSizeProperty", BinderProperty::scrollSizeProperty, "scrollSize"},
        {"scrollAlphaProperty", BinderProperty::scrollAlphaProperty, "scrollAlpha"},
        {"scrollHorizontalProperty", BinderProperty::scrollHorizontalProperty, "scrollHorizontal"},
        {"scrollVerticalProperty", BinderProperty::scrollVerticalProperty, "scrollVertical"},
};

// Pins each listed constant to its literal text. Renaming a C++ identifier needs only the row's
// first two columns changed, but altering the string makes this test fail, which matters because
// the same text is also spelled outside the constants. Near neighbours show why exact text is
// compared: enabledProperty is "enable" while widgetEnabledProperty is "enabled", one letter
// apart. A constant with no row in the table is not checked here.
TEST(BinderPropertyTest, EveryConstantHoldsItsKeyText) {
    // The row is taken by const reference, so nothing is copied and the shared table can't be
    // altered for the test that follows.
    for (const KeyCase& c : kVocabulary) {
        // Adds the row's identifier to a failure reported in this pass of the loop. Without it,
        // every mismatch would point at the same source line and show only the two strings. The
        // trace ends with the loop body, so names don't pile up from row to row.
        SCOPED_TRACE(c.name);
        // Compares characters. EXPECT_EQ on two const char pointers would compare addresses, which
        // may differ for equal text. Being an EXPECT and not an ASSERT, it lets the loop go on, so
        // one run lists every wrong row.
        EXPECT_STREQ(c.constant, c.text);
    }
}

// Two constants with the same text would address the same entry in a property map, so a write
// meant for one would also be seen under the other. The text test alone can't catch this: two rows
// that both expect "value" from constants that both hold "value" would pass there. Here the second
// of them is refused by the set and reported.
TEST(BinderPropertyTest, NoTwoConstantsShareAKey) {
    // Holds std::string so that keys are ordered and matched by content. A set of const char
    // pointers would compare addresses and could accept two separate copies of the same text as
    // different keys.
    std::set<std::string> keys;
    // insert returns a pair whose second is false when the key was already present. The message
    // names the later row of a clashing pair, since the earlier one went in without trouble;
    // search the table for the printed text to find the other.
    for (const KeyCase& c : kVocabulary) EXPECT_TRUE(keys.insert(c.constant).second) << c.name << " repeats " << c.constant;
    // Guards the size of the table as well as uniqueness. A deleted row would otherwise pass
    // unnoticed, because the loops check only what is listed. Adding one row with a new key means
    // raising this number by one. A repeated key also lowers the count, so a single clash fails
    // both here and in the loop above.
    EXPECT_EQ(keys.size(), 138u);
}

// Covers two kinds of input, a Dynamic holding a number and a plain string view. The complete
// result is compared, so the opening tag, the case of the hex digits and the closing tag are all
// fixed.
TEST(GuiUtilsTest, WrapsTextInAColourTag) {
    // The number is turned into the text 12 and each channel becomes two uppercase hex digits. Red
    // 1.0 gives FF and blue 0.0 gives 00. Green 0.5 is 127.5 on a scale of 255 and is expected as
    // 80, which is 128, so cutting off the fraction would give 7F and fail. Only six digits
    // appear: the alpha of 1.0 is not written.
    EXPECT_EQ(LumHost::UI::GuiUtils::wrapWithColor(LumEngine::Dynamic(12), Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}),
              "<color=#FF8000>12</color>");
    // Text input goes between the tags unchanged, with no quotes added. White puts each channel at
    // its upper end, where the result must be FF and still take only two digits.
    EXPECT_EQ(LumHost::UI::GuiUtils::wrapWithColor(std::string_view("hi"), Platform::Color::white()),
              "<color=#FFFFFF>hi</color>");
}

}  // namespace
