#pragma once

#include <gtest/gtest.h>

#include "framework/host/scheduler/MonoTimeDirvenFactory.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "framework/host/thread/RoutineExecutor.h"
#include "framework/host/thread/ThreadUtil.h"
#include "platform/Engine.h"

namespace HostTest {

// A fresh engine and fresh host singletons per test; background threads are
// joined before the engine goes.
class HostFixture : public ::testing::Test {
protected:
    HostFixture() {
        LumHost::scheduler::MonoTimeDirvenFactory::resetForTests();
        LumHost::MainThreadExecutor::resetForTests();
        LumHost::RoutineExecutor::resetForTests();
    }
    ~HostFixture() override { LumHost::ThreadUtil::joinAll(); }

    Platform::Engine engine;
};

}  // namespace HostTest
