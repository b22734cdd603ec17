/*
 * Registers the component types with the factory one after another; a template that names one of
 * them needs this to have run first.
 */
#include "framework/ui/panel/PanelComponentTypes.h"

#include "framework/ui/list/GuiListBinder.h"
#include "framework/ui/list/GuiStaticListBinder.h"
#include "framework/ui/panel/LumUIPanel.h"
#include "platform/ComponentFactory.h"

namespace LumHost::UI {

void addPanelComponentTypes() {
    auto& factory = Platform::ComponentFactory::instance();
    factory.add<LumUIPanel>();
    factory.add<GuiListBinder>();
    factory.add<GuiStaticListBinder>();
}

}  // namespace LumHost::UI
