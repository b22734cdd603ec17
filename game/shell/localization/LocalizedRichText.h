#pragma once

#include <memory>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "game/shell/localization/LocalizationController.h"
#include "platform/Behaviour.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/RichText.h"

namespace Brask::Quarvel {

// A rich-text label's text by key, set again after every change of
// language. Without a key the designed text is the key. A text binder or a
// real-time countdown on the same object gets the new text as its template.
class LocalizedRichText : public Platform::Behaviour, public ILocalizationTrigger {
public:
    // Set in the scene, else the label on the same object.
    std::shared_ptr<Platform::RichText> myRichText;
    LumEngine::datastructure::LocalizationKey localizationKey;

    void LocalizeText() override;

protected:
    void awake() override;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<LocalizedRichText>) {
    using T = LocalizedRichText;
    return Platform::makeRecordDescriptor<T>(Platform::TypeKind::Reference, "Brask.Quarvel.LocalizedRichText",
                                             "game_shell", Platform::makeField<T>("myRichText", &T::myRichText));
}

}  // namespace Brask::Quarvel
