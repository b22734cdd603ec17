#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"
#include "framework/observable/PropertyMap.h"
#include "framework/observable/Seq.h"
#include "framework/ui/binder/GuiBinder.h"
#include "framework/ui/scope/LumScope.h"
#include "platform/SceneObject.h"

namespace LumHost::UI {

// Shows the sequence of item maps under "list" as one copy of a template per
// item, each copy with its own LumScope following its item, and follows
// every insertion, update and removal. Copies come from the template's
// shared pool (ListBinderResourceManager) and go back to it; a new list
// reuses the copies of the old one in order. "listPrespawn" fills the pool
// ahead. A list given while the object is inactive is built when the binder
// is enabled, from the sequence's content then. With `releaseOnDisable` a
// binder disabled for more than a frame gives its copies back and rebuilds
// them when enabled. Without a template nothing is shown.
class GuiListBinder : public GuiBinder {
public:
    using ItemSeqPtr = LumEngine::observable::SeqPtr<LumEngine::observable::PropertyMapPtr>;

    std::shared_ptr<Platform::SceneObject> subUITemplate;
    bool releaseOnDisable = false;

    // The template copied; subUITemplate unless a subclass says otherwise.
    [[nodiscard]] virtual std::shared_ptr<Platform::SceneObject> subUI() const { return subUITemplate; }

    void monitorProperties() override;
    // Shows seq (none: shows nothing).
    virtual void onSeqChanged(const ItemSeqPtr& seq);
    // Gives every copy back and stops following the sequence.
    virtual void clear();
    virtual void handleAdded(std::int32_t idx, const LumEngine::observable::PropertyMapPtr& item);
    virtual void handleUpdate(std::int32_t idx, const LumEngine::observable::PropertyMapPtr& newItem,
                              const LumEngine::observable::PropertyMapPtr& oldItem);
    virtual void handleRemove(std::int32_t idx, const LumEngine::observable::PropertyMapPtr& oldItem);
    // A copy taken from the pool, placed as the last child with neutral local
    // placement and activated; its scope is inserted at index and returned.
    // None without a template.
    virtual std::shared_ptr<LumScope> createNewSubUI(std::int32_t index);
    // Gives copy back to the pool.
    virtual void destroyGO(const std::shared_ptr<Platform::SceneObject>& copy);

    // Fills the pool until it has made size copies.
    void prespawn(std::int32_t size);

    // The scopes of the copies shown; position i shows item i.
    [[nodiscard]] const std::vector<std::shared_ptr<LumScope>>& subUIscope() const noexcept { return subUIscope_; }
    [[nodiscard]] const ItemSeqPtr& contentSeq() const noexcept { return contentSeq_; }
    [[nodiscard]] bool pendingInit() const noexcept { return pendingInit_; }

protected:
    // The creation hook: registers the template with the pools.
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationQuit() override { isTerminating_ = true; }
    void onDestroy() override;

    // Ends the subscription and gives back the copies from remaining on.
    void clearUntilRemaining(std::int32_t remaining);
    void initializeSeq();

    std::vector<std::shared_ptr<LumScope>> subUIscope_;
    ItemSeqPtr contentSeq_;
    LumEngine::concurrent::RegistrationPtr registration_;
    // The scope being filled while the copies are rebuilt.
    std::shared_ptr<LumScope> childScope_;
    bool pendingInit_ = false;
    bool isTerminating_ = false;

private:
    [[nodiscard]] bool shows(std::int32_t idx) const noexcept {
        return idx >= 0 && idx < static_cast<std::int32_t>(subUIscope_.size());
    }
    void release();

    ValueCallback _onSeqChanged;
    ValueCallback _prespawn;
    LumEngine::scheduler::TaskCancelAction cancelRelease_;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiListBinder>) {
    using T = GuiListBinder;
    return describeBinder<T>("LumHost.UI.GuiListBinder", Platform::makeField<T>("subUITemplate", &T::subUITemplate),
                             Platform::makeField<T>("releaseOnDisable", &T::releaseOnDisable));
}

}  // namespace LumHost::UI
