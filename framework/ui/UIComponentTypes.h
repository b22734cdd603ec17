#pragma once

namespace LumHost::UI {

// Lets templates name every component of the UI layer: the engine's widgets
// (image, raw image, text, button, selectable, canvas group, animator,
// rectangle, grid layout and those of addInputComponentTypes), the scopes
// and panels, and every binder (display, bar, text, timer, list, state and
// input binders) with the small helpers beside them, each under its
// descriptor's class name ("Platform.Image", "LumHost.UI.GuiImageBinder").
// Once at start-up; repeating it changes nothing.
void addUIComponentTypes();

}  // namespace LumHost::UI
