/*
 * Writes the boxed colour under whatever key colorProperty holds at the time.
 */
#include "framework/ui/element/WidgetElement.h"

#include "framework/ui/element/ElementValues.h"

namespace LumHost::UI {

void WidgetElement::setColor(const Platform::Color& color) { set(colorProperty, boxed(color)); }

}  // namespace LumHost::UI
