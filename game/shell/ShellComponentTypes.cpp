#include "game/shell/ShellComponentTypes.h"

#include "game/shell/binders/RealTimeTimerBase.h"
#include "game/shell/binders/RichTextBinder.h"
#include "game/shell/localization/LocalizedRichText.h"
#include "game/shell/uimodel/StaticUISkel.h"
#include "game/shell/uimodel/UISkelModelBinder.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SkeletonGraphic.h"

namespace Brask::Quarvel {

void addShellComponentTypes() {
    auto& factory = Platform::ComponentFactory::instance();
    factory.add<Platform::RichText>();
    factory.add<Platform::SkeletonGraphic>();
    factory.add<RichTextBinder>();
    factory.add<GuiRichTextBinder>();
    factory.add<RichRealTimeTimerBinder>();
    factory.add<GuiRichRealTimeTimerBinder>();
    factory.add<LocalizedRichText>();
    factory.add<UISkelModelBinder>();
    factory.add<StaticUISkel>();
}

}  // namespace Brask::Quarvel
