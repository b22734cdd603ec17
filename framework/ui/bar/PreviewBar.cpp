/*
 * Pairs a bar with a second SimpleBar mounted under "preview" and a text for the difference
 * between the two amounts.
 */
#include "framework/ui/bar/PreviewBar.h"

#include "framework/foundation/IntMath.h"
#include "framework/observable/ObservablePropertyMaps.h"

namespace LumHost::UI {

// Mounting needs the shared pointer, so it happens here and not in a constructor; make_shared
// alone gives a bar without the "preview" keys.
std::shared_ptr<PreviewBar> PreviewBar::create() {
    auto bar = std::make_shared<PreviewBar>();
    bar->detachPreview = LumEngine::observable::Observable::attachSubMap(bar, bar->previewBar_, std::string("preview"));
    return bar;
}

std::shared_ptr<PreviewBar> PreviewBar::create(std::int64_t min, std::int64_t max) {
    auto bar = create();
    bar->updateMinMax(min, max);
    return bar;
}

void PreviewBar::preview(std::int64_t amount) {
    previewBar_->setCurrent(amount, false, false);
    // With the bar at 40, a preview of 55 gives "+15" and one of 30 gives "-10", its sign coming
    // from to_string. A later setCurrent on the bar leaves this text as it is.
    const std::int64_t change = LumEngine::IntMath::wrapSub(amount, _current);
    if (change >= 1) {
        set(changePreviewProperty, "+" + std::to_string(change));
    } else if (change == 0) {
        set(changePreviewProperty, "");
    } else {
        set(changePreviewProperty, std::to_string(change));
    }
}

void PreviewBar::updateMinMax(std::int64_t min, std::int64_t max) {
    previewBar_->updateMinMax(min, max);
    SimpleBar::updateMinMax(min, max);
}

}  // namespace LumHost::UI
