/*
 * Holds the strings that tie a published value to whoever monitors it. A model sets a value under
 * one of these constants, and a binder that passed the same constant to monitorProperty gets that
 * value in its callback; callbacks go the other way, set by the model and fired by the binder. The
 * two sides match on the text, not on the constant's name, so a constant can be renamed freely
 * while a changed text is a different key. The constants carry no value type, so both sides must
 * also agree on that.
 */
#pragma once

namespace LumHost::UI {

// The key vocabulary through which models and binders meet: each constant
// is the key text. A mounted element's keys read its name, ".", and the key
// ("confirmButton.leftClickCallback"). Some keys are read or written by
// nothing yet; they belong to the vocabulary all the same.
struct BinderProperty {
    // Visibility, interaction and selection.
    static constexpr const char* enabledProperty = "enable";
    // One letter longer than "enable" above and a separate key: a value set under one does not
    // reach a monitor of the other.
    static constexpr const char* widgetEnabledProperty = "enabled";
    // A third, separate key beside "enable" and "enabled".
    static constexpr const char* componentEnableProperty = "componentEnable";
    static constexpr const char* interactableProperty = "interactable";
    // The text drops the "is" of the constant's name.
    static constexpr const char* isSelectedProperty = "selected";
    static constexpr const char* selectElementProperty = "selectElement";
    // Pointer, key and selection callbacks.
    static constexpr const char* leftClickCBProperty = "leftClickCallback";
    // The CB in these constant names is written out as "Callback" in the text.
    static constexpr const char* rightClickCBProperty = "rightClickCallback";
    static constexpr const char* doubleClickCBProperty = "doubleClickCallback";
    static constexpr const char* dragClickCBProperty = "dragClickCallback";
    static constexpr const char* hoverCBProperty = "hoverCallback";
    static constexpr const char* leftLongPressCBProperty = "leftLongPressCallback";
    static constexpr const char* rightLongPressCBProperty = "rightLongPressCallback";
    // Press and release have a key each per mouse button, so these four callbacks are set
    // independently of one another and of the click keys.
    static constexpr const char* leftMouseDownCBProperty = "leftMouseDownCallback";
    static constexpr const char* rightMouseDownCBProperty = "rightMouseDownCallback";
    static constexpr const char* leftMouseUpCBProperty = "leftMouseUpCallback";
    static constexpr const char* rightMouseUpCBProperty = "rightMouseUpCallback";
    static constexpr const char* selectCallbackProperty = "selectCallback";
    static constexpr const char* deselectCallbackProperty = "deselectCallback";
    static constexpr const char* submitCallbackProperty = "submitCallback";
    static constexpr const char* cancelCallbackProperty = "cancelCallback";
    // Text.
    static constexpr const char* textProperty = "text";
    static constexpr const char* templateProperty = "template";
    static constexpr const char* combatTextTypeProperty = "textType";
    static constexpr const char* gradientProperty = "gradient";
    // The two ends have their own keys beside "gradient"; writing one of the three leaves the
    // other two as they are.
    static constexpr const char* gradientTopProperty = "gradientTop";
    static constexpr const char* gradientBottomProperty = "gradientBottom";
    static constexpr const char* hyperlinkProperty = "hyperlink";
    static constexpr const char* hyperlinkClickCallbackProperty = "hyperlinkClickCallback";
    static constexpr const char* hyperlinkHoverCallbackProperty = "hyperlinkHoverCallback";
    static constexpr const char* typewriterLoopProperty = "typewriterLoop";
    static constexpr const char* typewriterDurationProperty = "typewriterDuration";
    static constexpr const char* typewriterSpeedProperty = "typewriterSpeed";
    static constexpr const char* typewriterInstantProperty = "typewriterInstant";
    // Images, colour, textures and materials.
    static constexpr const char* spriteNameProperty = "spriteName";
    // Distinct from "spriteName", so the two can hold different values on one element.
    static constexpr const char* spriteProperty = "sprite";
    static constexpr const char* colorProperty = "color";
    static constexpr const char* alphaProperty = "alpha";
    static constexpr const char* colorMultiplierProperty = "colorMultiplier";
    // Separate from "alpha", as "colorMultiplier" is from "color": setting a multiplier does not
    // overwrite the base value.
    static constexpr const char* alphaMultiplierProperty = "alphaMultiplier";
    // The value's type depends on the model. SimpleBar publishes one float, which
    // GuiImageFillBinder reads; TweenedBar publishes a boxed FillRange pair, which
    // GuiImageFillTweenedBinder unboxes. Model and binder have to be paired accordingly.
    static constexpr const char* fillPercentProperty = "fillPercent";
    // A float in fill units per second: at 0.5 an empty image takes two seconds to fill.
    static constexpr const char* fillRateProperty = "fillRate";
    // The text says "End" where the constant says Finish. GuiImageFillTweenedBinder fires it on
    // the frame the fill reaches its target, and not for a pair whose target is at or below its
    // start.
    static constexpr const char* fillFinishCBProperty = "fillEndCallback";
    static constexpr const char* texture2dProperty = "texture2d";
    static constexpr const char* texture2dCallbackProperty = "texture2dCallback";
    // The text is "mainTextureScale", without the Tiling of the constant's name, whereas the mask
    // key below keeps it.
    static constexpr const char* mainTextureTilingScaleProperty = "mainTextureScale";
    static constexpr const char* mainTextureOffsetProperty = "mainTextureOffset";
    static constexpr const char* maskTilingScaleProperty = "maskTilingScale";
    static constexpr const char* maskTilingOffsetProperty = "maskTilingOffset";
    static constexpr const char* textureTilingProperty = "textureTiling";
    static constexpr const char* textureOffsetProperty = "textureOffset";
    static constexpr const char* materialParameterProperty = "materialParameter";
    // Position, size and following.
    static constexpr const char* scaleProperty = "scale";
    static constexpr const char* xPositionProperty = "posX";
    static constexpr const char* yPositionProperty = "posY";
    // A key of its own, not a combination of "posX" and "posY": writing it leaves those two
    // entries unchanged.
    static constexpr const char* xyPositionProperty = "posXY";
    static constexpr const char* worldPositionProperty = "worldPosition";
    static constexpr const char* zRotationProperty = "rotZ";
    static constexpr const char* heightProperty = "height";
    static constexpr const char* widthProperty = "width";
    static constexpr const char* repositionProperty = "reposition";
    static constexpr const char* targetProperty = "target";
    static constexpr const char* followTargetVisibleProperty = "followTargetVisible";
    static constexpr const char* followTargetMaxVisibleProperty = "followTargetMaxVisible";
    static constexpr const char* cameraSizeProperty = "cameraSize";
    // Lists, tabs and popups.
    static constexpr const char* listProperty = "list";
    static constexpr const char* listPrespawnProperty = "listPrespawn";
    static constexpr const char* tabContentsProperty = "tabContents";
    static constexpr const char* buttonContentsProperty = "buttonContents";
    static constexpr const char* currentTabProperty = "currentTab";
    // The one callback key here whose text ends in "CB" and not in "Callback"; a key typed by hand
    // has to follow that.
    static constexpr const char* tabChangeCallbackProperty = "tabChangeCB";
    static constexpr const char* tabButtonEnableProperty = "tabButtonEnable";
    // Not the same key as "currentTab" above.
    static constexpr const char* activeTabProperty = "activeTab";
    static constexpr const char* addPopupProperty = "addPopup";
    static constexpr const char* clearPopupProperty = "clearPopup";
    static constexpr const char* recyclePopupProperty = "recyclePopup";
    // States, animation and tweens.
    static constexpr const char* stateProperty = "state";
    static constexpr const char* animationStateProperty = "animationState";
    static constexpr const char* animationEndCallbackProperty = "animationEndCallback";
    // Easily mistaken for "animationState" two keys up; the two are separate entries.
    static constexpr const char* animatorStateProperty = "animatorState";
    static constexpr const char* animatorPlayProperty = "animatorPlay";
    static constexpr const char* animatorStopProperty = "animatorStop";
    // Shortened to "animatorParam" in the text, while "materialParameter" is spelled in full.
    static constexpr const char* animatorParameterProperty = "animatorParam";
    static constexpr const char* animatorSpeedProperty = "animatorSpeed";
    static constexpr const char* animatorTriggerProperty = "animatorTrigger";
    static constexpr const char* effectProperty = "effect";
    static constexpr const char* playTweenProperty = "playTween";
    static constexpr const char* playTweenDirectionProperty = "playTweenDirection";
    static constexpr const char* playTweenResetProperty = "playTweenReset";
    // Finish in the name and "End" in the text, as with "fillEndCallback".
    static constexpr const char* tweenFinishCBProperty = "tweenEndCallback";
    static constexpr const char* rtStudioProperty = "rtStudio";
    // The text has no rt prefix, and neither has "animation" below. An element holds one value per
    // key, so such plain words are shared by whatever uses them on the same element.
    static constexpr const char* rtResourceProperty = "resource";
    static constexpr const char* multipleRRTStudioProperty = "multipleResource";
    static constexpr const char* rtAnimationProperty = "animation";
    static constexpr const char* rtElementConfigProperty = "rtElement";
    // Values, bars, counters, timers and curves.
    static constexpr const char* valueProperty = "value";
    // SimpleBar writes the amount above the minimum here, not the raw amount: 150 in a range of
    // 100 to 300 is published as 50. A second bar needs its own mounted element, as PreviewBar
    // does with "preview.current".
    static constexpr const char* currentValueProperty = "current";
    // SimpleBar writes the size of the range (200 for 100 to 300), or the text "-" when the
    // maximum itself is 0, so a reader must accept both a number and a string.
    static constexpr const char* maxProperty = "max";
    // SimpleBar does not publish this one; its "current" and "max" are already measured from the
    // minimum.
    static constexpr const char* minProperty = "min";
    static constexpr const char* progressBarStepsProperty = "progressBarSteps";
    static constexpr const char* progressBarValueChangeCallbackProperty = "progressBarValueChangeCallback";
    // RollingBar keeps the start, end and duration as floats, and reading one before it was set
    // throws. The texts of the start and end keys carry no counter prefix, but the duration's
    // does.
    static constexpr const char* counterStartValueProperty = "startValue";
    static constexpr const char* counterEndValueProperty = "endValue";
    static constexpr const char* counterDurationProperty = "counterDuration";
    // The text is plain "completeCallback", without the counter prefix of the constant.
    static constexpr const char* counterCompleteCallbackProperty = "completeCallback";
    static constexpr const char* countdownAmountProperty = "countdown";
    // The text is "remaining" alone, while the enable key below keeps its countdown prefix.
    static constexpr const char* countdownRemainingProperty = "remaining";
    static constexpr const char* countdownEnableProperty = "countdownEnable";
    static constexpr const char* timeUpCallbackProperty = "timeUpCallback";
    static constexpr const char* timeChangeCallbackProperty = "timeChangeCallback";
    static constexpr const char* timeFormatterProperty = "timeFormatter";
    // The size, offset and speed texts drop the aaBar prefix; the two hit keys below keep it.
    static constexpr const char* aaBarOpaqueOffsetProperty = "opaqueOffset";
    static constexpr const char* aaBarOpaqueSizeProperty = "opaqueSize";
    static constexpr const char* aaBarPointerSizeProperty = "pointerSize";
    static constexpr const char* aaBarPointerSpeedProperty = "pointerSpeed";
    static constexpr const char* aaBarHitProperty = "aaBarHit";
    static constexpr const char* aaBarHitCallbackProperty = "aaBarHitCallback";
    static constexpr const char* curveInputProperty = "curveInput";
    static constexpr const char* curveOutputNameProperty = "curveOutputName";
    // Input widgets.
    static constexpr const char* toggleProperty = "toggle";
    static constexpr const char* toggleCallbackProperty = "toggleCallback";
    // The text is "sliderCallback", without the Value of the constant's name.
    static constexpr const char* sliderValueCallbackProperty = "sliderCallback";
    static constexpr const char* popupListOptionsProperty = "popupListOptions";
    static constexpr const char* popupListIndexProperty = "popupListIndex";
    // Index and option have separate callback keys, so setting one does not replace the other.
    static constexpr const char* popupListIndexCallbackProperty = "popupListIndexCallback";
    static constexpr const char* popupListOptionCallbackProperty = "popupListOptionCallback";
    static constexpr const char* inputCallbackProperty = "inputCallback";
    static constexpr const char* inputSelectedCallbackProperty = "inputSelectedCallback";
    static constexpr const char* inputSubmitCallbackProperty = "inputSubmitCallback";
    // Differs from "inputSelectedCallback" just by the suffix: this key and the callback key are
    // separate entries.
    static constexpr const char* inputSelectedProperty = "inputSelected";
    static constexpr const char* inputValueProperty = "inputValue";
    static constexpr const char* keyBindCallbackProperty = "keyBindCallback";
    static constexpr const char* keyBindListenProperty = "keyBindListen";
    // Scrolling.
    static constexpr const char* scrollValueProperty = "scrollValue";
    static constexpr const char* scrollSizeProperty = "scrollSize";
    static constexpr const char* scrollAlphaProperty = "scrollAlpha";
    // Horizontal and vertical have a key each, both separate from "scrollValue".
    static constexpr const char* scrollHorizontalProperty = "scrollHorizontal";
    static constexpr const char* scrollVerticalProperty = "scrollVertical";
};

}  // namespace LumHost::UI
