#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Font.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// The engine's plain text widget: the text it shows and its font. Nothing is
// drawn; whoever drives it (binders, tests) reads and writes `text`.
class Text : public Behaviour {
public:
    std::string text;
    std::shared_ptr<Font> font;
};

LUM_RECORD(Text, "Platform.Text", "platform", text, font)

}  // namespace Platform
