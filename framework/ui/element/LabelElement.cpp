/*
 * Publishes a label as styled text under a key chosen at construction.
 */
#include "framework/ui/element/LabelElement.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

LabelElement::LabelElement(std::string labelProperty) : labelProperty_(std::move(labelProperty)) {}

// Delegates first because setLabel uses labelProperty_ as its key.
LabelElement::LabelElement(std::string labelProperty, const Dynamic& label) : LabelElement(std::move(labelProperty)) {
    setLabel(label);
}

// Style "title" with the value "Play" gives "<title Play>".
void LabelElement::setLabel(const Dynamic& value, const std::string& styleId) {
    set(labelProperty_, "<" + styleId + " " + value.toString() + ">");
}

void LabelElement::setTemplate(const std::string& value) { set(BinderProperty::templateProperty, value); }

}  // namespace LumHost::UI
