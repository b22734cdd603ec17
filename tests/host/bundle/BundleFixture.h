/*
 * Sets up tests that pack asset bundles and read them back through the host's loaders. A test
 * writes asset files and a dependency file under the source folder, packs them into the bundle
 * folder, and then loads manifests from there through a web storage. Loading advances as the
 * engine steps, so futures are driven by stepping frames until they complete. Packing has to come
 * before loading, since the storage reads what the packer wrote.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/host/assets/AssetManager.h"
#include "framework/host/bundle/AssetBundleLoader.h"
#include "framework/host/bundle/AssetManifestLoader.h"
#include "framework/host/storage/WebStorage.h"
#include "platform/bundles/BundlePacker.h"
#include "platform/web/Network.h"
#include "tests/host/HostFixture.h"

namespace HostTest {

// A bundle build in the device's read-only assets folder "AssetBundles",
// packed from a source folder that tests fill, with fresh loader singletons.
class BundleFixture : public HostFixture {
protected:
    // GoogleTest builds a new fixture for each test, but the singletons outlive it, so they are
    // reset on both sides: a test neither inherits loader state nor leaves some behind.
    BundleFixture() { resetSingletons(); }
    ~BundleFixture() override {
        resetSingletons();
        Platform::Network::resetForTests();
    }

    static void resetSingletons() {
        LumHost::loader::AssetBundleLoader::resetForTests();
        LumHost::Assets::AssetManager::resetForTests();
    }

    // Adds an asset file to a bundle of the source.
    void addAsset(const std::string& bundle, const std::string& assetPath, const std::string& content) const {
        // With bundle "main" and path "a/b.txt" the file becomes source/main/a/b.txt, so the first
        // folder below the source names the bundle.
        writeText(source / bundle / assetPath, content);
    }
    // The source's dependency file, e.g. {"main": ["shared"]}.
    void setDependencies(const std::string& json) const { writeText(source / "bundles.json", json); }

    std::vector<Platform::BundlePacker::Packed> pack() const {
        Platform::BundlePacker::Options options;
        options.source = source;
        options.output = bundleRoot;
        return Platform::BundlePacker::pack(options);
    }

    [[nodiscard]] std::shared_ptr<LumEngine::IO::WebStorage> bundleStorage() const {
        return LumEngine::IO::WebStorage::create(bundleRoot.string());
    }

    // A manifest loader initialized over the packed bundles.
    [[nodiscard]] std::shared_ptr<LumHost::loader::AssetManifestLoader> loadManifests() {
        // Call this after pack(). A failed initialization is recorded as a test failure, yet the
        // loader is still returned and the test goes on.
        auto loader = LumHost::loader::AssetManifestLoader::create();
        const auto done = loader->initialize(bundleStorage(), "Android");
        runUntil(done);
        EXPECT_TRUE(done.isSuccess()) << LumEngine::exceptionMessage(done.exception());
        return loader;
    }

    // Frames until the future completes (at most frames of them).
    template <class F>
    void runUntil(const F& future, int frames = 200) {
        // The frame limit keeps a stuck future from hanging the run. Reaching it reports nothing,
        // so the caller has to check the future afterwards.
        for (int i = 0; i < frames && !future.isCompleted(); ++i) engine.step(Platform::Engine::kDefaultFrameTime);
    }

    template <class F>
    [[nodiscard]] static std::string failureOf(const F& future) {
        return future.isFailure() ? LumEngine::exceptionMessage(future.exception()) : std::string("(no failure)");
    }

    static void writeText(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read right away. Truncation replaces earlier content.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    [[nodiscard]] static std::string readText(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Both paths are computed from the inherited engine, which is built before the members of this
    // class.
    const std::filesystem::path source = engine.device().persistentDataPath() / "bundle-src";
    const std::filesystem::path bundleRoot = engine.device().readOnlyAssetsPath() / "AssetBundles";
};

}  // namespace HostTest
