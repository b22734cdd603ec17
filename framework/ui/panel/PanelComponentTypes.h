#pragma once

namespace LumHost::UI {

// Makes the panel and list components known to templates by name
// ("LumHost.UI.LumUIPanel", "LumHost.UI.GuiListBinder",
// "LumHost.UI.GuiStaticListBinder"). Safe to call more than once.
void addPanelComponentTypes();

}  // namespace LumHost::UI
