/*
 * Gives list tests a panel with a LumScope, an empty model, a row template, and helpers that make
 * binders, feed them items and read back the copies. The fixture does not connect model to scope:
 * a test calls scope->setProperty(model) itself, then listBinder() and showList() bring copies
 * onto the panel. shown() and copiesOf() read the result through the binder's sub-scopes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/list/GuiListBinder.h"
#include "framework/ui/list/ListBinderResourceManager.h"
#include "framework/ui/scope/LumScope.h"
#include "tests/ui/PanelFixture.h"

namespace UiTest {

using ItemSeqPtr = LumEngine::observable::MutableSeqPtr<MutablePropertyMapPtr>;

// A panel scope with list binders under it, over item maps {"name": ...}.
class ListFixture : public PanelFixture {
protected:
    // A list binder on a new object under the panel, copying templateObject.
    std::shared_ptr<LumHost::UI::GuiListBinder> listBinder(const std::shared_ptr<Platform::SceneObject>& templateObject,
                                                           const std::string& name = "List",
                                                           bool releaseOnDisable = false) {
        auto object = child(panel, name);
        object->setActive(false);  // the settings are read when the binder wakes
        auto binder = object->addComponent<LumHost::UI::GuiListBinder>();
        binder->subUITemplate = templateObject;
        binder->releaseOnDisable = releaseOnDisable;
        object->setActive(true);
        return binder;
    }
    [[nodiscard]] static ItemSeqPtr itemsNamed(const std::vector<std::string>& names) {
        // Repeated names are kept: {"a", "a"} gives two items.
        auto items = LumEngine::observable::MutableSeq<MutablePropertyMapPtr>::create();
        for (const auto& name : names) items->add(item(name));
        return items;
    }
    [[nodiscard]] static MutablePropertyMapPtr item(const std::string& name) { return modelOf({{"name", name}}); }
    void showList(const ItemSeqPtr& items, const std::string& key = "list") {
        // Replaces the whole value under key, so a second call hands over a new sequence rather
        // than editing the one shown.
        model->set(key, Dynamic(LumEngine::observable::Observable::toUISeq(items)));
    }
    // The names the copies show, in list order.
    template <class Scopes>
    [[nodiscard]] static std::vector<std::string> shown(const Scopes& scopes) {
        std::vector<std::string> names;
        for (const auto& scope : scopes) names.push_back(scope->getProperty("name").toString());
        return names;
    }
    [[nodiscard]] static std::vector<std::shared_ptr<Platform::SceneObject>> copiesOf(
        const std::shared_ptr<LumHost::UI::GuiListBinder>& binder) {
        // Follows the order of subUIscope(), so copies[i] is the object behind shown()[i] when
        // both read the same binder.
        std::vector<std::shared_ptr<Platform::SceneObject>> copies;
        for (const auto& scope : binder->subUIscope()) copies.push_back(scope->sceneObject());
        return copies;
    }
    [[nodiscard]] static const LumHost::UI::ListBinderResourceManager::Pool& poolOf(
        const std::shared_ptr<Platform::SceneObject>& templateObject) {
        // The pool pointer is dereferenced unchecked, so the template has to be registered at this
        // point. Keep the reference no longer than the registration lasts, because the pool goes
        // with its last user.
        return *LumHost::UI::ListBinderResourceManager::instance().poolOf(templateObject);
    }

    // Declaration order matters: the initializer of scope adds a component to panel, so panel has
    // to be built first.
    std::shared_ptr<Platform::SceneObject> panel = Platform::SceneObject::create("Panel");
    std::shared_ptr<LumHost::UI::LumScope> scope = panel->addComponent<LumHost::UI::LumScope>();
    MutablePropertyMapPtr model = modelOf({});
    std::shared_ptr<Platform::SceneObject> row = Platform::SceneObject::createTemplate("Row");
};

}  // namespace UiTest
