#pragma once

#include <memory>
#include <string>

#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/assets/AssetManager.h"
#include "framework/host/bundle/AssetBundleLoader.h"
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "framework/host/scheduler/MonoTimeDirvenFactory.h"
#include "framework/host/thread/RoutineExecutor.h"
#include "framework/ui/list/ListBinderResourceManager.h"
#include "framework/ui/panel/PanelComponentTypes.h"
#include "framework/ui/panel/UIController.h"
#include "platform/SceneTemplate.h"
#include "tests/ui/UiFixture.h"

namespace UiTest {

// A UiFixture with fresh panel, list-pool, asset and scheduler singletons,
// and templates made from JSON text.
class PanelFixture : public UiFixture {
protected:
    PanelFixture() {
        LumHost::scheduler::MonoTimeDirvenFactory::resetForTests();
        LumHost::RoutineExecutor::resetForTests();
        LumHost::Assets::AssetManager::resetForTests();
        LumHost::loader::AssetBundleLoader::resetForTests();
        LumEngine::scheduler::SchedulerFactory::resetForTests();
        LumHost::scheduler::installSchedulerFactory();
        LumHost::UI::UIController::resetForTests();
        LumHost::UI::ListBinderResourceManager::resetForTests();
        LumHost::UI::addPanelComponentTypes();
    }
    ~PanelFixture() override {
        LumHost::UI::UIController::resetForTests();
        LumEngine::scheduler::SchedulerFactory::resetForTests();
    }

    // The template built from json, also made the built-in resource at path
    // when one is given.
    std::shared_ptr<Platform::SceneObject> templateOf(const std::string& json, const std::string& path = "") {
        auto built = Platform::SceneTemplate::parse(json, engine.resources());
        if (!path.empty()) engine.resources().add(path, built);
        return built;
    }

    // The panel at path, loaded through UIController::loadPanel under a root
    // copied from "LocalUI/UIRoot", after the frames the load takes; none
    // (and a test failure) when the load fails.
    std::shared_ptr<Platform::SceneObject> loadPanelUnderRoot(const std::string& path) {
        auto& ui = LumHost::UI::UIController::instance();
        ui.loadRoot("LocalUI/UIRoot");
        const auto load = ui.loadPanel(path);
        for (int i = 0; i < 10 && !load.isCompleted(); ++i) frame();
        EXPECT_TRUE(load.isSuccess()) << path;
        return load.isSuccess() ? load.value() : nullptr;
    }
};

}  // namespace UiTest
