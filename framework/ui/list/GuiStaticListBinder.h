#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/PropertyMap.h"
#include "framework/observable/Seq.h"
#include "framework/ui/binder/GuiBinder.h"
#include "framework/ui/scope/LumScope.h"
#include "platform/SceneObject.h"

namespace LumHost::UI {

// Shows the sequence of item maps under "list" on the fixed children of its
// own object, child i showing item i; children without an item are hidden.
// Items past the last child are not shown: the first showing of a list logs
// one "List Overflow" error per such item.
class GuiStaticListBinder : public GuiBinder {
public:
    using ItemSeqPtr = LumEngine::observable::SeqPtr<LumEngine::observable::PropertyMapPtr>;

    void monitorProperties() override;
    virtual void onSeqChanged(const ItemSeqPtr& seq);

    // Activates child index and returns it; past the last child logs the
    // overflow error and returns none.
    std::shared_ptr<Platform::SceneObject> activateSubUI(std::int32_t index);
    // Hides every child.
    void clear();

    [[nodiscard]] const std::vector<std::shared_ptr<Platform::SceneObject>>& staticSubUIList() const noexcept {
        return staticSubUIList_;
    }
    [[nodiscard]] const LumEngine::observable::MutableSeqPtr<std::shared_ptr<LumScope>>& subUIscope() const noexcept {
        return subUIscope_;
    }

protected:
    // The creation hook: takes the children, each with a scope, and hides them.
    void awake() override;
    void onDestroy() override;

private:
    [[nodiscard]] std::int32_t childCount() const noexcept { return static_cast<std::int32_t>(staticSubUIList_.size()); }
    void handleAdded(std::int32_t idx);
    void handleRemove(std::int32_t idx);
    void handleUpdate(std::int32_t idx, const LumEngine::observable::PropertyMapPtr& newItem);
    void endSubscription();

    std::vector<std::shared_ptr<Platform::SceneObject>> staticSubUIList_;
    LumEngine::observable::MutableSeqPtr<std::shared_ptr<LumScope>> subUIscope_ =
        LumEngine::observable::MutableSeq<std::shared_ptr<LumScope>>::create();
    ValueCallback _onSeqChanged;
    ItemSeqPtr contentSeq_;
    LumEngine::concurrent::RegistrationPtr registration_;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiStaticListBinder>) {
    return describeBinder<GuiStaticListBinder>("LumHost.UI.GuiStaticListBinder");
}

}  // namespace LumHost::UI
