/*
 * Registers the shell's component types with the platform's component factory, in a few calls
 * grouped by kind. Each call expands a type list into one factory.add per type, so the lists below
 * are the whole registration. A new widget or binder needs its header included above and its type
 * named in one of them.
 */
#include "game/shell/ShellComponentTypes.h"

#include "game/shell/binders/RealTimeTimerBase.h"
#include "game/shell/binders/GuiInfiniteScrollListBinder.h"
#include "game/shell/binders/GuiSwipeBinder.h"
#include "game/shell/binders/RichTextBinder.h"
#include "game/shell/binders/SkeletonBinders.h"
#include "game/shell/binders/SpriteBinders.h"
#include "game/shell/binders/TweenBinders.h"
#include "game/shell/binders/WorldSpaceButtonBinder.h"
#include "game/shell/binders/WorldSpaceListBinder.h"
#include "game/shell/localization/LocalizedRichText.h"
#include "game/shell/localization/WorldSpaceRichText.h"
#include "game/shell/touch/AlphaButton.h"
#include "game/shell/touch/AvoidNotchScript.h"
#include "game/shell/touch/ButtonSelectedGraphic.h"
#include "game/shell/uimodel/StaticUISkel.h"
#include "game/shell/uimodel/UISkelModelBinder.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/SkeletonGraphic.h"

namespace Brask::Quarvel {

namespace {

// The comma fold calls factory.add for each type from left to right; add<A, B>(factory) becomes
// factory.add<A>() and then factory.add<B>().
template <class... T>
void add(Platform::ComponentFactory& factory) {
    (factory.add<T>(), ...);
}

}  // namespace

void addShellComponentTypes() {
    // One factory instance serves all the calls below, so a type's group has no effect on where it
    // is registered.
    auto& factory = Platform::ComponentFactory::instance();
    add<Platform::RichText, Platform::SkeletonGraphic, Platform::BoxCollider2D, Platform::Canvas, Platform::Scrollbar,
        WorldSpaceRichText>(factory);
    // Templates name components by class, so the variants for different text components are listed
    // one by one; registering one does not cover its siblings.
    add<RichTextBinder, GuiRichTextBinder, RichRealTimeTimerBinder, GuiRichRealTimeTimerBinder, TextRealTimeTimerBinder,
        LocalizedRichText>(factory);
    add<UISkelModelBinder, StaticUISkel, SkeleAnimationBinder, GuiSkelTriggerBinder>(factory);
    add<SpriteBinder, FillableSpriteBinder, FlippableSpriteBinder, StatefulSpriteBinder>(factory);
    add<WorldSpaceButtonBinder, WorldSpaceButtonInteractableBinder, WorldSpaceListBinder, GuiInfiniteScrollListBinder,
        GuiSwipeBinder>(factory);
    add<GuiColorAlphaTweenBinder, RichColorAlphaTweenBinder, ParticleColorMaxAlphaTweenBinder, PositionPointTweenBinder,
        AnchoredPositionTweenBinder>(factory);
    add<AvoidNotchScript, ButtonSelectedGraphic, AlphaButton>(factory);
}

}  // namespace Brask::Quarvel
