#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/Dynamic.h"
#include "framework/observable/PropertyMap.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace UiTest {

using LumEngine::Dynamic;
using LumEngine::observable::MutablePropertyMap;
using LumEngine::observable::MutablePropertyMapPtr;

// A fresh engine per test, and helpers to build model maps and watchers.
class UiFixture : public ::testing::Test {
protected:
    [[nodiscard]] static MutablePropertyMapPtr modelOf(const std::vector<std::pair<std::string, Dynamic>>& entries) {
        auto model = MutablePropertyMap::create();
        for (const auto& [key, value] : entries) model->add(key, value);
        return model;
    }

    // An object under parent (a root without one).
    [[nodiscard]] static std::shared_ptr<Platform::SceneObject> child(const std::shared_ptr<Platform::SceneObject>& parent,
                                                                      const std::string& name) {
        auto object = Platform::SceneObject::create(name);
        if (parent) object->transform()->setParent(parent->transform(), false);
        return object;
    }

    // A watcher that writes "key=value" lines into heard.
    [[nodiscard]] LumHost::UI::ValueCallback recorder(const std::string& tag) {
        return [this, tag](const Dynamic& value) { heard.push_back(tag + "=" + value.toString()); };
    }

    void frame() { engine.step(Platform::Engine::kDefaultFrameTime); }

    Platform::Engine engine;
    std::vector<std::string> heard;
};

}  // namespace UiTest
