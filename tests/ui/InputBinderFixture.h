#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/input/GuiAudioManager.h"
#include "framework/ui/scope/LumScope.h"
#include "platform/Behaviour.h"
#include "platform/ui/EventSystem.h"
#include "tests/ui/RecordingAudioManager.h"
#include "tests/ui/UiFixture.h"

namespace UiTest {

// Runs an action in the update of the frame it is added before.
class DuringFrame : public Platform::Behaviour {
public:
    std::function<void()> action;

protected:
    void update() override {
        if (action) std::exchange(action, {})();
    }
};

// A panel with a scope over `model`, an event system, an installed sound
// recorder, and `calls`: every callback the fixture stores records
// "key(arguments)" there.
class InputBinderFixture : public UiFixture {
protected:
    InputBinderFixture() {
        LumHost::UI::GuiAudioManager::setAudioManager(audio);
        scope->setProperty(model);
    }
    ~InputBinderFixture() override { LumHost::UI::GuiAudioManager::setAudioManager(nullptr); }

    // Stores a recording callback under each key.
    void record(const std::vector<std::string>& keys) {
        for (const auto& key : keys) {
            model->set(key, LumHost::UI::boxCallback([this, key](const Dynamic& sender, const std::vector<Dynamic>& arguments) {
                std::string line = key + "(";
                for (std::size_t i = 0; i < arguments.size(); ++i) line += (i > 0 ? "," : "") + arguments[i].toString();
                calls.push_back(line + ")");
                senders.push_back(sender);
            }));
        }
    }

    // Widget then binder on a new object under the panel, configured before
    // it wakes (as a template sets its fields); started by the next frame.
    template <class Binder, class Widget>
    std::shared_ptr<Binder> bind(const std::string& name, const std::function<void(Binder&)>& configure = {}) {
        auto object = child(panel, name);
        object->setActive(false);
        object->addComponent<Widget>();
        auto binder = object->addComponent<Binder>();
        if (configure) configure(*binder);
        object->setActive(true);
        return binder;
    }

    // Runs action inside the next frame's updates.
    void duringNextFrame(std::function<void()> action) {
        panel->addComponent<DuringFrame>()->action = std::move(action);
        frame();
    }

    std::shared_ptr<Platform::SceneObject> panel = Platform::SceneObject::create("Panel");
    std::shared_ptr<LumHost::UI::LumScope> scope = panel->addComponent<LumHost::UI::LumScope>();
    MutablePropertyMapPtr model = modelOf({});
    std::shared_ptr<Platform::EventSystem> events = Platform::SceneObject::create("EventSystem")->addComponent<Platform::EventSystem>();
    std::shared_ptr<RecordingAudioManager> audio = std::make_shared<RecordingAudioManager>();
    std::vector<std::string> calls;
    std::vector<Dynamic> senders;
};

}  // namespace UiTest
