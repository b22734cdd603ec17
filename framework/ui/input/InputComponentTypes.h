#pragma once

namespace LumHost::UI {

// Lets templates name the input widgets, their binders, the selection
// markers and the nested scroll components. Once at start-up; repeating it
// changes nothing.
void addInputComponentTypes();

}  // namespace LumHost::UI
