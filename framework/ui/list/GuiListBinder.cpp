#include "framework/ui/list/GuiListBinder.h"

#include <algorithm>

#include "framework/foundation/scheduler/NextFrame.h"
#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/list/ListBinderResourceManager.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace LumHost::UI {

using LumEngine::observable::PropertyMapPtr;

void GuiListBinder::awake() {
    subUIscope_.clear();
    if (const auto templateObject = subUI()) ListBinderResourceManager::instance().register_(templateObject, *this);
}

void GuiListBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    if (!_onSeqChanged) _onSeqChanged = [this](const Dynamic& value) { onSeqChanged(value.as<ItemSeqPtr>()); };
    if (!_prespawn) _prespawn = [this](const Dynamic& value) { prespawn(value.as<std::int32_t>()); };
    monitorProperty(BinderProperty::listProperty, _onSeqChanged);
    monitorProperty(BinderProperty::listPrespawnProperty, _prespawn);
}

void GuiListBinder::prespawn(std::int32_t size) {
    if (const auto templateObject = subUI()) ListBinderResourceManager::instance().preloadInstance(templateObject, size);
}

void GuiListBinder::onSeqChanged(const ItemSeqPtr& seq) {
    if (!seq) {
        clear();
        // No list now: a later enable has nothing to rebuild.
        contentSeq_.reset();
        pendingInit_ = false;
        return;
    }
    clearUntilRemaining(seq->count());
    contentSeq_ = seq;
    const auto owner = sceneObject();
    if (owner && owner->activeInHierarchy()) {
        initializeSeq();
    } else {
        pendingInit_ = true;
    }
}

void GuiListBinder::clearUntilRemaining(std::int32_t remaining) {
    if (registration_) {
        registration_->unregister();
        registration_.reset();
    }
    for (auto index = static_cast<std::int32_t>(subUIscope_.size()) - 1; index >= std::max(remaining, 0); --index) {
        const auto scope = subUIscope_[static_cast<std::size_t>(index)];
        subUIscope_.erase(subUIscope_.begin() + index);
        destroyGO(scope->sceneObject());
    }
}

void GuiListBinder::clear() { clearUntilRemaining(0); }

void GuiListBinder::initializeSeq() {
    const std::int32_t count = contentSeq_->count();
    // The sequence may have shrunk while nothing followed it.
    clearUntilRemaining(count);
    const auto existing = static_cast<std::int32_t>(subUIscope_.size());
    for (std::int32_t index = 0; index < count; ++index) {
        childScope_ = index < existing ? subUIscope_[static_cast<std::size_t>(index)] : createNewSubUI(index);
        if (childScope_) childScope_->setProperty(contentSeq_->get(index));
    }
    registration_ = LumEngine::observable::BulkChangeExtension::register_<std::int32_t, PropertyMapPtr>(
        *contentSeq_, [this](std::int32_t idx, PropertyMapPtr item) { handleAdded(idx, item); },
        [this](std::int32_t idx, PropertyMapPtr item) { handleRemove(idx, item); },
        [this](std::int32_t idx, PropertyMapPtr item, PropertyMapPtr old) { handleUpdate(idx, item, old); });
    childScope_.reset();
    pendingInit_ = false;
}

void GuiListBinder::handleAdded(std::int32_t idx, const PropertyMapPtr& item) {
    if (pendingInit_) return;
    const auto scope = createNewSubUI(idx);
    if (!scope) return;
    scope->setProperty(item);
    for (auto i = static_cast<std::size_t>(std::max(idx, 0)); i < subUIscope_.size(); ++i) {
        subUIscope_[i]->transform()->setSiblingIndex(static_cast<int>(i));
    }
}

void GuiListBinder::handleUpdate(std::int32_t idx, const PropertyMapPtr& newItem, const PropertyMapPtr&) {
    if (pendingInit_ || !shows(idx)) return;
    subUIscope_[static_cast<std::size_t>(idx)]->setProperty(newItem);
}

void GuiListBinder::handleRemove(std::int32_t idx, const PropertyMapPtr&) {
    if (pendingInit_ || !shows(idx)) return;
    const auto scope = subUIscope_[static_cast<std::size_t>(idx)];
    subUIscope_.erase(subUIscope_.begin() + idx);
    destroyGO(scope->sceneObject());
}

std::shared_ptr<LumScope> GuiListBinder::createNewSubUI(std::int32_t index) {
    const auto templateObject = subUI();
    if (!templateObject) return nullptr;
    const auto copy = ListBinderResourceManager::instance().getInstance(templateObject);
    const auto placed = copy->transform();
    placed->setParent(transform(), false);
    placed->setLocalPosition(Platform::Vector3::zero());
    placed->setLocalRotation(Platform::Quaternion::identity());
    placed->setLocalScale(Platform::Vector3::one());
    copy->setActive(true);
    auto scope = SceneObjectExtension::addOrGetComponent<LumScope>(copy);
    const auto at = std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(subUIscope_.size()));
    subUIscope_.insert(subUIscope_.begin() + at, scope);
    return scope;
}

void GuiListBinder::destroyGO(const std::shared_ptr<Platform::SceneObject>& copy) {
    if (const auto templateObject = subUI()) ListBinderResourceManager::instance().returnInstance(templateObject, copy);
}

void GuiListBinder::onDisable() {
    if (!releaseOnDisable) return;
    const std::weak_ptr<GuiListBinder> weak = selfAs<GuiListBinder>();
    cancelRelease_ = LumEngine::scheduler::NextFrame::execute([weak] {
        if (const auto self = weak.lock()) self->release();
    });
}

void GuiListBinder::release() {
    pendingInit_ = true;
    clear();
}

void GuiListBinder::onEnable() {
    cancelRelease_.dispatch();
    if (pendingInit_ && contentSeq_) initializeSeq();
}

void GuiListBinder::onDestroy() {
    if (isTerminating_) return;
    cancelRelease_.dispatch();
    clear();
    if (const auto templateObject = subUI()) ListBinderResourceManager::instance().unregister(templateObject, *this);
    GuiBinder::onDestroy();
}

}  // namespace LumHost::UI
