#pragma once

#include <string>

#include "framework/host/resources/LocalAssetBundleLoader.h"
#include "tests/host/HostFixture.h"
#include "tests/platform/WriteFile.h"

namespace HostTest {

// A host fixture whose data folder holds files the test writes.
class LoaderFolder : public HostFixture {
protected:
    LoaderFolder() { LumHost::loader::LocalAssetBundleLoader::resetForTests(); }
    ~LoaderFolder() override { LumHost::loader::LocalAssetBundleLoader::resetForTests(); }

    // A file below the device's read-only assets (the loaders' data folder).
    template <class Content>
    void write(const std::string& relative, const Content& content) {
        PlatformTest::writeFile(engine.device().readOnlyAssetsPath() / relative, content);
    }

    // Runs frames until the future completes (at most frames of them).
    template <class F>
    void runUntilDone(const F& future, int frames = 20) {
        for (int i = 0; i < frames && !future.isCompleted(); ++i) engine.step(0.02f);
    }
};

}  // namespace HostTest
