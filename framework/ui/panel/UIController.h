#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/assets/IResourceLoader.h"
#include "framework/observable/PropertyMap.h"
#include "framework/ui/element/PopupUIStack.h"
#include "platform/SceneObject.h"

namespace LumHost::UI {

class LumUIPanel;

// The one registry of the UI: keeps the UI root under which every panel is
// copied, loads panels from templates, brings each panel model together
// with the scene panel (LumUIPanel) of the same name, in whichever order
// they come, and holds the popup stack. Main thread only.
class UIController {
    struct Token {};

public:
    using SceneObjectPtr = std::shared_ptr<Platform::SceneObject>;
    using PanelPromise = LumEngine::concurrent::Promise<std::shared_ptr<LumUIPanel>>;

    static constexpr const char* kRootMissing = "UI Root has not been loaded yet";
    static constexpr const char* kRootGone = "UI Root was taken away before the panel was copied";

    explicit UIController(Token) {}
    UIController(const UIController&) = delete;
    UIController& operator=(const UIController&) = delete;

    [[nodiscard]] static UIController& instance();
    // Test only: forgets the root, every panel name and every shown popup.
    static void resetForTests();

    // The promise of the panel of name, made when missing. Names are never
    // forgotten: a name once claimed stays claimed.
    [[nodiscard]] PanelPromise ensureGetPanelPromise(const std::string& name);
    // Called by every LumUIPanel when it starts. A name already claimed is
    // refused with the error "Panel Namespace duplicated: <name>,<object
    // name>" and the panel gets no model.
    void claimPanelNamespace(const std::string& name, const std::shared_ptr<LumUIPanel>& panel);
    // Makes the panel of name follow map, at once when the name is claimed,
    // else when the claim comes. Attachments run in the order made; the last
    // one stays.
    void attachUI(const std::string& name, const LumEngine::observable::PropertyMapPtr& map);

    [[nodiscard]] const SceneObjectPtr& uiRoot() const noexcept { return uiRoot_; }
    void setUiRoot(SceneObjectPtr root) { uiRoot_ = std::move(root); }

    // Copies the built-in template at path and keeps the copy, across scene
    // loads, as the UI root. Throws (and keeps the former root) when there
    // is no template at path.
    void loadRoot(const std::string& path);
    // A panel copied under the root from the built-in template at path.
    [[nodiscard]] LumEngine::concurrent::FutureWithProgress<SceneObjectPtr> loadLocalPanel(const std::string& path);
    // A panel copied under the root from the template at path, through the
    // asset manager (a bundle when the bundle loader is ready, else the
    // built-in resources).
    [[nodiscard]] LumEngine::concurrent::FutureWithProgress<SceneObjectPtr> loadPanel(const std::string& path);
    // A panel copied under the root from the template loader holds at path.
    [[nodiscard]] LumEngine::concurrent::Future<SceneObjectPtr> loadBundlePanel(const std::string& path,
                                                                              Assets::IResourceLoader& loader);
    // Every panel load fails with kRootMissing (also logged) before the
    // root exists, with kRootGone (also logged) when the root was cleared or
    // destroyed while the template loaded, and with the load's or the copy's
    // error otherwise; a load's error is logged too.

    // The popups now shown, the latest on top.
    [[nodiscard]] PopupUIStack& popupUIStack() const { return PopupUIStack::instance(); }
    // Cleans up and hides every shown popup, the top first, also those shown
    // by a clean-up. A popup still on top after its clean-up and hide is
    // taken off the stack with an error logged, so the loop always ends.
    void forceCleanUpPopups();

    // The copy step of the panel loads: a copy of panelTemplate under the
    // root, named exactly like the template. Throws for no template, and
    // InvalidOperationException (kRootGone, logged) without a live root.
    [[nodiscard]] SceneObjectPtr instantiatePanel(const SceneObjectPtr& panelTemplate) const;

private:
    [[nodiscard]] bool rootMissing() const;

    std::map<std::string, PanelPromise> panelPromises_;
    SceneObjectPtr uiRoot_;
};

}  // namespace LumHost::UI
