/*
 * Brings models and scene panels together through one promise per name, and turns panel templates
 * into copies under a shared UI root. A claim resolves the promise and an attached model waits on
 * its future, so either may come first. The panel loads share one shape: check the root, start the
 * load, log its failure, then pass the template to instantiatePanel, which checks the root again.
 * A root must therefore be set, by loadRoot or setUiRoot, before a panel load is asked for.
 */
#include "framework/ui/panel/UIController.h"

#include <exception>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/host/assets/AssetManager.h"
#include "framework/host/resources/LocalResourceLoader.h"
#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/panel/LumUIPanel.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/Instantiate.h"

namespace LumHost::UI {

namespace {

using LumEngine::concurrent::FuturesWithProgress;
using SceneObjectPtr = UIController::SceneObjectPtr;

void logLoadFailure(std::exception_ptr error) { LumEngine::LogUtil::logException(std::move(error)); }

}  // namespace

UIController& UIController::instance() {
    // The registry outlives every panel; nothing needs it torn down at exit.
    static LumEngine::NoDestructor<UIController> registry(Token{});
    return *registry;
}

// Empties the registry in place, so a reference taken from instance() earlier still points to the
// one in use.
void UIController::resetForTests() {
    UIController& registry = instance();
    registry.panelPromises_.clear();
    registry.uiRoot_.reset();
    PopupUIStack::resetForTests();
}

UIController::PanelPromise UIController::ensureGetPanelPromise(const std::string& name) {
    // try_emplace makes a promise only for a new name, so the model's side and the panel's side
    // meet on the same entry whichever asks first. Callers get a copy, which has to share its
    // state with the stored promise.
    return panelPromises_.try_emplace(name).first->second;
}

void UIController::claimPanelNamespace(const std::string& name, const std::shared_ptr<LumUIPanel>& panel) {
    const PanelPromise promise = ensureGetPanelPromise(name);
    // Leaving here keeps the first panel's claim: if two panels start as "Shop", the models
    // attached to "Shop" stay with the first.
    if (promise.isCompleted()) {
        const auto owner = panel ? panel->sceneObject() : nullptr;
        LumEngine::LogUtil::logError("Panel Namespace duplicated: " + name + "," + (owner ? owner->name() : ""));
        return;
    }
    promise.resolve(panel);
}

void UIController::attachUI(const std::string& name, const LumEngine::observable::PropertyMapPtr& map) {
    // The lambda holds its own copy of the map pointer, because it may run long after this call,
    // when a panel claims the name.
    ensureGetPanelPromise(name).future().onSuccess(
        [map](const std::shared_ptr<LumUIPanel>& panel) { panel->setProperty(map); });
}

bool UIController::rootMissing() const { return SceneObjectExtension::isNull(uiRoot_); }

void UIController::loadRoot(const std::string& path) {
    const auto rootTemplate = loader::LocalResourceLoader::instance().loadTemplate(path);
    SceneObjectPtr root = Platform::instantiate(rootTemplate);
    Platform::Engine::current().scene().keepAcrossLoads(root);
    // Assigned last, so a throw from a step above leaves the former root in place.
    uiRoot_ = std::move(root);
}

// The last step of the panel loads, run when the template has arrived. An exception thrown here
// becomes the failure of the future the caller holds.
SceneObjectPtr UIController::instantiatePanel(const SceneObjectPtr& panelTemplate) const {
    // Loads finish frames after they start; the root may be gone by then.
    if (!Platform::exists(uiRoot_)) {
        LumEngine::LogUtil::logError(kRootGone);
        throw LumEngine::InvalidOperationException(kRootGone);
    }
    SceneObjectPtr copy = Platform::instantiate(panelTemplate, uiRoot_->transform(), false);
    // The copy's LumUIPanel claims the object's name: exactly the template's.
    copy->setName(panelTemplate->name());
    return copy;
}

LumEngine::concurrent::FutureWithProgress<SceneObjectPtr> UIController::loadLocalPanel(const std::string& path) {
    if (rootMissing()) {
        LumEngine::LogUtil::logError(kRootMissing);
        return FuturesWithProgress::failure<SceneObjectPtr>(kRootMissing);
    }
    const auto load = loader::LocalResourceLoader::instance().loadTemplateAsync(path);
    // Hooked on the load itself and not on the mapped future, so a missing root, which
    // instantiatePanel logs on its own, is not logged twice.
    load.onFailure(logLoadFailure);
    // The bare `this` relies on the registry never being destroyed, as the load may finish at any
    // later time.
    return load.map([this, path](const SceneObjectPtr& panelTemplate) {
        // Logs the path before the copy step fails for want of a template, since instantiatePanel
        // is not given the path.
        if (!panelTemplate) Platform::Debug::log(path);
        return instantiatePanel(panelTemplate);
    });
}

LumEngine::concurrent::FutureWithProgress<SceneObjectPtr> UIController::loadPanel(const std::string& path) {
    if (rootMissing()) {
        LumEngine::LogUtil::logError(kRootMissing);
        return FuturesWithProgress::failure<SceneObjectPtr>(kRootMissing);
    }
    Platform::Debug::log("Loading UI: " + path);
    const auto load = Assets::AssetManager::instance()->loadAssetAsync<Platform::SceneObject>(path, false, true, true);
    load.onFailure(logLoadFailure);
    return load.map([this](const SceneObjectPtr& panelTemplate) { return instantiatePanel(panelTemplate); });
}

LumEngine::concurrent::Future<SceneObjectPtr> UIController::loadBundlePanel(const std::string& path,
                                                                          Assets::IResourceLoader& loader) {
    if (rootMissing()) {
        LumEngine::LogUtil::logError(kRootMissing);
        return FuturesWithProgress::failure<SceneObjectPtr>(kRootMissing);
    }
    Platform::Debug::log("Loading UI: " + path);
    const auto load = loader.loadAssetAsync(path);
    load.onFailure(logLoadFailure);
    // An asset that is no scene object casts to null, and so fails in instantiatePanel just as a
    // missing template does.
    return load.map([this](const Assets::IResourceLoader::ObjectPtr& asset) {
        return instantiatePanel(std::dynamic_pointer_cast<Platform::SceneObject>(asset));
    });
}

void UIController::forceCleanUpPopups() {
    PopupUIStack& stack = popupUIStack();
    // The stack is read afresh on each turn because a clean-up may show more popups. With A under
    // B, B goes first; if its clean-up hides it and shows C, C is on top next and goes before A.
    while (!stack.empty()) {
        const auto top = stack.peek();
        top->cleanUpAndHide();
        // A clean-up that leaves its popup on top (a subclass whose hide
        // skips the base) would otherwise be cleaned up for ever.
        if (stack.peek() == top) {
            LumEngine::LogUtil::logError("Popup still shown after its clean-up; taken off the popup stack");
            static_cast<void>(stack.pop());
        }
    }
}

}  // namespace LumHost::UI
