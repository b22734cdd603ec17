/*
 * Registers the UI layer's component types with the shared platform ComponentFactory. One call
 * fetches that factory and hands it groups of types through a variadic helper, while the panel and
 * input areas add theirs through functions of their own. The types are named at compile time,
 * which is why the component headers are included above; a new component of this layer needs its
 * include and a place in one of the lists.
 */
#include "framework/ui/UIComponentTypes.h"

#include "framework/ui/bar/GuiImageFillBinder.h"
#include "framework/ui/bar/GuiImageFillTweenedBinder.h"
#include "framework/ui/binder/GuiBinder.h"
#include "framework/ui/display/EnableOnAwake.h"
#include "framework/ui/display/GuiAnimatorBinder.h"
#include "framework/ui/display/GuiCanvasGroupBinder.h"
#include "framework/ui/display/GuiCurveBinder.h"
#include "framework/ui/display/GuiImageBinder.h"
#include "framework/ui/display/GuiMaterialBinder.h"
#include "framework/ui/display/GuiRawImageBinder.h"
#include "framework/ui/display/GuiRectBinder.h"
#include "framework/ui/display/ScaleTweenBinder.h"
#include "framework/ui/display/TransformSizeUpdate.h"
#include "framework/ui/display/UniformScaleTweenBinder.h"
#include "framework/ui/font/FontChangeSettingsHolder.h"
#include "framework/ui/font/LocalizedText.h"
#include "framework/ui/input/InputComponentTypes.h"
#include "framework/ui/panel/PanelComponentTypes.h"
#include "framework/ui/scope/LumNamespaceScope.h"
#include "framework/ui/scope/LumScope.h"
#include "framework/ui/state/GuiStatefulBinder.h"
#include "framework/ui/state/GuiStatefulImageBinder.h"
#include "framework/ui/text/GuiTextBinder.h"
#include "framework/ui/text/GuiTypeWriterBinder.h"
#include "framework/ui/timer/GuiTimerBinder.h"
#include "framework/ui/timer/GuiTimerImageFillBinder.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace LumHost::UI {

namespace {

// Folds over the comma operator: add<Image, Text>(factory) becomes factory.add<Image>() and then
// factory.add<Text>(). The types cannot be deduced from the argument, so each call spells them
// out.
template <class... T>
void add(Platform::ComponentFactory& factory) {
    (factory.add<T>(), ...);
}

}  // namespace

void addUIComponentTypes() {
    auto& factory = Platform::ComponentFactory::instance();
    add<Platform::Image, Platform::RawImage, Platform::Text, Platform::Button, Platform::Selectable,
        Platform::CanvasGroup, Platform::Animator, Platform::RectTransform, Platform::GridLayoutGroup>(factory);
    // Panels and input widgets are registered by their own functions, so their types are not
    // repeated in the lists here.
    addPanelComponentTypes();
    addInputComponentTypes();
    add<LumScope, LumNamespaceScope, GuiBinder>(factory);
    add<GuiImageBinder, GuiRawImageBinder, GuiMaterialBinder, GuiCanvasGroupBinder, GuiRectBinder, GuiAnimatorBinder,
        GuiCurveBinder, ScaleTweenBinder, UniformScaleTweenBinder, TransformSizeUpdate, EnableOnAwake>(factory);
    add<GuiImageFillBinder, GuiImageFillTweenedBinder>(factory);
    // A template component is registered per instantiation: this entry covers the holder for
    // Platform::Text, and a holder for another type needs an entry of its own.
    add<GuiTextBinder, GuiTypeWriterBinder, LocalizedText, FontChangeSettingsHolder<Platform::Text>>(factory);
    add<GuiTimerBinder, GuiTimerImageFillBinder>(factory);
    add<GuiStatefulBinder, GuiStatefulImageBinder>(factory);
}

}  // namespace LumHost::UI
