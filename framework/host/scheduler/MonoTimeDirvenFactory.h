#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/SceneObject.h"

namespace LumHost::scheduler {

// Makes the timer scene objects, all under one root object named
// "MonoTimeDriven" that is kept across scene loads, and keeps the timer
// objects shared by list id. Main thread only.
class MonoTimeDirvenFactory {
public:
    // The singleton, made on first use. It belongs to the engine that was
    // current then: once that engine (and so the root) is gone, the next call
    // makes a fresh one in the current engine.
    [[nodiscard]] static MonoTimeDirvenFactory& instance();
    // Test only: forgets the singleton.
    static void resetForTests();

    MonoTimeDirvenFactory();
    MonoTimeDirvenFactory(const MonoTimeDirvenFactory&) = delete;
    MonoTimeDirvenFactory& operator=(const MonoTimeDirvenFactory&) = delete;

    [[nodiscard]] const std::shared_ptr<Platform::SceneObject>& root() const noexcept { return root_; }

    // A new scene object with that name under the root.
    [[nodiscard]] std::shared_ptr<Platform::SceneObject> addNewMonoTimerObject(const std::string& name);
    // The shared object for that name, made and stored on first request.
    [[nodiscard]] std::shared_ptr<Platform::SceneObject> getSharedMonoTimerObject(const std::string& name);
    // Destroys the shared object for that name and forgets it; nothing when
    // there is none.
    void removeSharedMonoTimerObject(const std::string& name);

private:
    std::shared_ptr<Platform::SceneObject> root_;
    std::unordered_map<std::string, std::shared_ptr<Platform::SceneObject>> sharedMonoTimers;
};

}  // namespace LumHost::scheduler
