/*
 * Registers the input side of the UI with the engine's component factory in one function: the
 * engine's own widgets, the binders that drive them, the selection markers and the scroll helpers.
 * Nothing is created here; each call hands the factory one type.
 */
#include "framework/ui/input/InputComponentTypes.h"

#include "framework/ui/input/GuiButtonHoldBinder.h"
#include "framework/ui/input/GuiButtonLongPressBinder.h"
#include "framework/ui/input/GuiButtonUpDownBinder.h"
#include "framework/ui/input/GuiDropdownBinder.h"
#include "framework/ui/input/GuiGridScrollBinder.h"
#include "framework/ui/input/GuiInputFieldBinder.h"
#include "framework/ui/input/GuiMobileRichInputFieldBinder.h"
#include "framework/ui/input/GuiPointerDownBinder.h"
#include "framework/ui/input/GuiScrollRectBinder.h"
#include "framework/ui/input/GuiSliderBinder.h"
#include "framework/ui/input/GuiToggleBinder.h"
#include "framework/ui/scroll/NestedScrollRect.h"
#include "framework/ui/scroll/ScrollViewDeselectOnDrag.h"
#include "framework/ui/scroll/ScrollViewMergeWithParentScrollView.h"
#include "framework/ui/selection/HoverGraphic.h"
#include "framework/ui/selection/SelectedGraphic.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/EventSystem.h"

namespace LumHost::UI {

void addInputComponentTypes() {
    // Bound by reference, so every add below reaches the shared factory and not a copy.
    auto& factory = Platform::ComponentFactory::instance();
    factory.add<Platform::EventSystem>();
    factory.add<Platform::Toggle>();
    factory.add<Platform::Slider>();
    factory.add<Platform::Dropdown>();
    factory.add<Platform::InputField>();
    factory.add<Platform::RichInputField>();
    factory.add<Platform::ScrollRect>();
    // Base binders are listed beside the classes derived from them: GuiPointerDownBinder is a
    // GuiButtonBinder, yet each has its own line because add takes one exact type. A new binder
    // likewise needs its include and its line here.
    factory.add<GuiSelectableBinder>();
    factory.add<GuiButtonBinder>();
    factory.add<GuiButtonHoldBinder>();
    factory.add<GuiButtonLongPressBinder>();
    factory.add<GuiButtonUpDownBinder>();
    factory.add<GuiPointerDownBinder>();
    factory.add<GuiToggleBinder>();
    factory.add<GuiSliderBinder>();
    factory.add<GuiDropdownBinder>();
    factory.add<GuiInputFieldBinder>();
    factory.add<GuiMobileRichInputFieldBinder>();
    factory.add<GuiScrollRectBinder>();
    factory.add<GuiGridScrollBinder>();
    // These last five come from the selection and scroll folders, and have no binder line above.
    factory.add<HoverGraphic>();
    factory.add<SelectedGraphic>();
    factory.add<NestedScrollRect>();
    factory.add<ScrollViewDeselectOnDrag>();
    factory.add<ScrollViewMergeWithParentScrollView>();
}

}  // namespace LumHost::UI
