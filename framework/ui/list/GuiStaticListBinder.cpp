#include "framework/ui/list/GuiStaticListBinder.h"

#include "framework/foundation/ToText.h"
#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/ui/binder/BinderProperty.h"
#include "platform/Debug.h"

namespace LumHost::UI {

using LumEngine::observable::PropertyMapPtr;

void GuiStaticListBinder::awake() {
    for (const auto& child : SceneObjectExtension::GetChildren(sceneObject())) {
        staticSubUIList_.push_back(child);
        subUIscope_->add(SceneObjectExtension::addOrGetComponent<LumScope>(child));
        child->setActive(false);
    }
}

void GuiStaticListBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    if (!_onSeqChanged) _onSeqChanged = [this](const Dynamic& value) { onSeqChanged(value.as<ItemSeqPtr>()); };
    monitorProperty(BinderProperty::listProperty, _onSeqChanged);
}

std::shared_ptr<Platform::SceneObject> GuiStaticListBinder::activateSubUI(std::int32_t index) {
    if (index >= 0 && index < childCount()) {
        const auto& child = staticSubUIList_[static_cast<std::size_t>(index)];
        child->setActive(true);
        return child;
    }
    const auto owner = sceneObject();
    Platform::Debug::logError("StaticListBinder " + (owner ? owner->name() : std::string()) +
                                  " List Overflow - ChildCount: " + LumEngine::toText(childCount()) +
                                  " ActivateIndex: " + LumEngine::toText(index),
                              owner.get());
    return nullptr;
}

void GuiStaticListBinder::endSubscription() {
    if (!registration_) return;
    registration_->unregister();
    registration_.reset();
}

void GuiStaticListBinder::onSeqChanged(const ItemSeqPtr& seq) {
    if (contentSeq_) clear();
    if (!seq) {
        endSubscription();
        contentSeq_.reset();
        return;
    }
    contentSeq_ = seq;
    for (std::int32_t idx = 0; idx < seq->count(); ++idx) {
        if (activateSubUI(idx)) subUIscope_->get(idx)->setProperty(seq->get(idx));
    }
    endSubscription();
    registration_ = LumEngine::observable::BulkChangeExtension::register_<std::int32_t, PropertyMapPtr>(
        *seq, [this](std::int32_t idx, const PropertyMapPtr&) { handleAdded(idx); },
        [this](std::int32_t idx, const PropertyMapPtr&) { handleRemove(idx); },
        [this](std::int32_t idx, const PropertyMapPtr& item, const PropertyMapPtr&) { handleUpdate(idx, item); });
}

void GuiStaticListBinder::handleAdded(std::int32_t idx) {
    for (std::int32_t i = idx; i < contentSeq_->count() && i < childCount(); ++i) {
        static_cast<void>(activateSubUI(i));
        subUIscope_->get(i)->setProperty(contentSeq_->get(i));
    }
}

void GuiStaticListBinder::handleRemove(std::int32_t idx) {
    for (std::int32_t i = idx; i < childCount(); ++i) {
        if (i < contentSeq_->count()) {
            subUIscope_->get(i)->setProperty(contentSeq_->get(i));
        } else {
            staticSubUIList_[static_cast<std::size_t>(i)]->setActive(false);
        }
    }
}

void GuiStaticListBinder::handleUpdate(std::int32_t idx, const PropertyMapPtr& newItem) {
    // An item past the last child has nowhere to show.
    if (idx < childCount()) subUIscope_->get(idx)->setProperty(newItem);
}

void GuiStaticListBinder::clear() {
    for (const auto& child : staticSubUIList_) child->setActive(false);
}

void GuiStaticListBinder::onDestroy() {
    endSubscription();
    clear();
    GuiBinder::onDestroy();
}

}  // namespace LumHost::UI
