/*
 * Binds the framework's text property to a rich-text label, reading and writing the label's text
 * directly.
 */
#include "game/shell/binders/RichTextBinder.h"

#include "platform/Debug.h"

namespace Brask::Quarvel {

void RichTextBinder::awake() {
    // The label is resolved before the base awakes, so a getText or setText call made from there
    // finds it.
    if (!myRichText) myRichText = getComponent<Platform::RichText>();
    GuiTextBinder::awake();
}

void RichTextBinder::start() {
    GuiTextBinder::start();
    started_ = true;
}

std::optional<std::string> RichTextBinder::getText() const {
    if (!myRichText) return std::nullopt;
    return myRichText->text;
}

void RichTextBinder::setText(const std::string& text) {
    if (!myRichText) {
        Platform::Debug::logError("Rich Text is Null at SceneObject: " + name(), sceneObject().get());
        return;
    }
    myRichText->text = text;
}

}  // namespace Brask::Quarvel
