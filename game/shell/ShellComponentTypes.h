#pragma once

namespace Brask::Quarvel {

// Makes the shell's widgets and binders known to templates by class name:
// `Platform.RichText`, `Platform.SkeletonGraphic`, the rich-text and
// countdown binders, `LocalizedRichText`, `UISkelModelBinder` and
// `StaticUISkel`. Once at start-up, after the UI layer's; again changes nothing.
void addShellComponentTypes();

}  // namespace Brask::Quarvel
