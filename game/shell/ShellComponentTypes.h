#pragma once

namespace Brask::Quarvel {

// Makes the shell's widgets and binders known to templates by class name:
// the stand-in's rich text, skeleton graphic, collider, canvas and scroll
// bar, the world-space text, the rich-text, countdown, sprite, world-space,
// list, swipe, skeleton and tween binders, `LocalizedRichText`, the skeletal
// UI models and the touch and layout behaviours. Once at start-up, after the
// UI layer's; again changes nothing.
void addShellComponentTypes();

}  // namespace Brask::Quarvel
