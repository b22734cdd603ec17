#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/ui/scope/LumScope.h"
#include "tests/ui/UiFixture.h"

namespace UiTest {

// A panel with a scope over one model, and widgets built on children of it
// whose settings are made before they wake.
class DisplayFixture : public UiFixture {
protected:
    DisplayFixture() { scope->setProperty(model); }

    // A new child of the panel: inactive while setup adds and configures its
    // components, then activated (they wake); they start with the next frame.
    std::shared_ptr<Platform::SceneObject> widget(const std::string& name,
                                                  const std::function<void(Platform::SceneObject&)>& setup) {
        auto object = child(panel, name);
        object->setActive(false);
        setup(*object);
        object->setActive(true);
        return object;
    }

    std::shared_ptr<Platform::SceneObject> panel = Platform::SceneObject::create("Panel");
    std::shared_ptr<LumHost::UI::LumScope> scope = panel->addComponent<LumHost::UI::LumScope>();
    MutablePropertyMapPtr model = modelOf({});
};

}  // namespace UiTest
