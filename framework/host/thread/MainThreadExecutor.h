#pragma once

#include <memory>
#include <utility>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/host/thread/Executor.h"
#include "platform/Behaviour.h"

namespace LumHost {

// The engine component that owns the main thread's Executor and drains it
// once a frame, in its update. Absent until `create`; kept across scene loads.
class MainThreadExecutor : public Platform::Behaviour {
public:
    // Makes the scene object "MainThreadExecutor" with the component, once;
    // nothing when it exists. Main thread.
    static void create();
    // The component; none before `create` (or after its engine has gone).
    [[nodiscard]] static std::shared_ptr<MainThreadExecutor> instance();
    // The instance's executor, none before `create`. Any thread.
    [[nodiscard]] static std::shared_ptr<Executor> sharedExecutor();
    // Test only: forgets the instance.
    static void resetForTests();

    MainThreadExecutor();

    // Any thread.
    void submit(LumEngine::concurrent::Procedure<> procedure) { executor->submit(std::move(procedure)); }
    [[nodiscard]] const std::shared_ptr<Executor>& getExecutor() const noexcept { return executor; }

protected:
    void update() override { executor->run(); }
    void onDestroy() override;

private:
    std::shared_ptr<Executor> executor;
};

}  // namespace LumHost
