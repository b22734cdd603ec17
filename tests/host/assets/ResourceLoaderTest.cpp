/*
 * Checks a loader that reads bundle manifests from a web server, downloads bundles into a
 * versioned cache and loads assets from them. The fixture packs three small bundles, scripts the
 * answers of a fake transport and creates the loader; a test then initialises the loader before it
 * asks for names, cache states, downloads or assets. Operations return futures that finish only
 * while the engine runs, so tests drive it until the future is done. The record of sent requests
 * shows what was fetched, how often and in what order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/assets/ResourceLoader.h"
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "platform/EngineLogCapture.h"
#include "platform/TextAsset.h"
#include "platform/bundles/BundleCache.h"
#include "platform/web/FakeWebTransport.h"
#include "tests/host/bundle/BundleFixture.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using LumHost::Assets::CacheStatus;
using LumHost::Assets::DependencyOption;
using LumHost::Assets::ResourceLoader;
using Platform::FakeWebTransport;
using Platform::TextAsset;
using Names = std::vector<std::string>;

// Ends in a slash because file names are appended directly and the request log cuts off exactly
// this prefix.
constexpr const char* kBase = "https://cdn.test/ab/";

// main depends on shared, shared on extra; "Root" names an asset of main and
// one of shared. Every packed file is served under kBase, to GET and HEAD.
class ResourceLoaderTest : public HostTest::BundleFixture {
protected:
    ResourceLoaderTest() {
        // Reset before the host's factory is installed, and again in the destructor, so that no
        // scheduler state passes from one test to another.
        LumEngine::scheduler::SchedulerFactory::resetForTests();
        LumHost::scheduler::installSchedulerFactory();
        addAsset("main", "Assets/Resources/UI/Root.txt", "root");
        addAsset("shared", "Assets/Other/Root.txt", "other root");
        addAsset("extra", "Assets/Resources/Extra.txt", "extra");
        // The chain main, shared, extra is what tells direct dependencies from recursive ones:
        // main has one of the first kind and two of the second.
        setDependencies(R"({"main": ["shared"], "shared": ["extra"]})");
        // Keeps the checksum and hash of each packed bundle, against which the tests compare what
        // the loader reports.
        for (auto& bundle : pack()) packed[bundle.name] = bundle;
    }

    // Serves every packed file but the excepted ones (scripted answers queue up).
    void serveAll(const std::set<std::string>& except = {}) {
        // Set even when files are left out, so that initialize does not serve everything again and
        // fill the gap the test made.
        served = true;
        for (const auto& entry : fs::directory_iterator(bundleRoot)) {
            const std::string name = entry.path().filename().string();
            if (!except.contains(name)) serve(name);
        }
    }
    ~ResourceLoaderTest() override { LumEngine::scheduler::SchedulerFactory::resetForTests(); }

    // The status applies to the GET answer alone; the HEAD answer keeps its default status and
    // gives the file's true length.
    void serve(const std::string& file, std::int64_t status = 200) const {
        FakeWebTransport::Response get;
        get.status = status;
        get.body = readText(bundleRoot / file);
        fake->respond("GET", kBase + file, get);
        FakeWebTransport::Response head;
        head.headers = {{"Content-Length", std::to_string(get.body.size())}};
        fake->respond("HEAD", kBase + file, head);
    }

    void initialize(DependencyOption option = DependencyOption::RECURSIVE_DEPENDENCIES, bool keepOnlyMostRecent = false) {
        if (!served) serveAll();
        const auto done = loader->initAndCheckAssets(kBase, "Android", keepOnlyMostRecent, option);
        runUntil(done, 600);
        // A failed assertion ends this helper and not the test that called it.
        ASSERT_TRUE(done.isSuccess()) << failureOf(done);
    }

    [[nodiscard]] Names requests() const {
        Names sent;
        // Leaves the method and the file name, such as "GET main.manifest".
        for (const auto& s : fake->sent()) sent.push_back(s.method + " " + s.url.substr(std::string(kBase).size()));
        return sent;
    }
    [[nodiscard]] std::size_t countOf(const std::string& request) const {
        const auto all = requests();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), request));
    }

    [[nodiscard]] Platform::BundleCache cache() { return Platform::BundleCache::of(engine.device()); }

    // Declared ahead of the loader, and so installed before the loader is created.
    std::shared_ptr<FakeWebTransport> fake = FakeWebTransport::install();
    std::shared_ptr<ResourceLoader> loader = ResourceLoader::create();
    std::map<std::string, Platform::BundlePacker::Packed> packed;
    bool served = false;
    Platform::EngineLogCapture log;
    LumTest::LogCapture frameworkLog;  // unhandled rejections of futures the tests only poll
};

TEST_F(ResourceLoaderTest, IndexesTheManifestsFromTheWeb) {
    initialize();
    EXPECT_TRUE(loader->inited());
    EXPECT_EQ(loader->getBundleNameByName("Root"), "main");  // the first bundle that lists a name keeps it
    // The full path tells the two assets called "Root" apart, which the short name cannot do.
    EXPECT_EQ(loader->getBundleNameByPath("Assets/Other/Root.txt"), "shared");
    EXPECT_EQ(loader->getCrc("extra"), packed["extra"].crc);
    EXPECT_EQ(loader->getHash("main"), packed["main"].assetFileHash);
    EXPECT_EQ(loader->getDependencies("main"), (Names{"shared", "extra"}));

    EXPECT_THROW((void)loader->getBundleNameByName("Nothing"), LumEngine::InvalidOperationException);
    // Caught by hand because the exact text of the message is compared, not just its type.
    try {
        (void)loader->hasAssetbundleByName("Nothing");
        ADD_FAILURE();
    } catch (const LumEngine::InvalidOperationException& e) {
        EXPECT_EQ(e.message(), "No record of asset \"Nothing\" in manifests!");
    }
}

TEST_F(ResourceLoaderTest, FollowsDirectOrAllDependenciesAsItsOptionSays) {
    initialize(DependencyOption::DIRECT_DEPENDENCIES_ONLY);
    EXPECT_EQ(loader->getDependencies("main"), (Names{"shared"}));
    EXPECT_EQ(loader->checkCacheByAsset("Root"), CacheStatus::BUNDLE_MISSING);

    // A second loader is needed because the option is passed at initialisation.
    const auto none = ResourceLoader::create();
    const auto done = none->initAndCheckAssets(kBase, "Android", false, DependencyOption::DONT_GET_DEPENDENCIES);
    runUntil(done, 600);
    EXPECT_FALSE(none->checkDependencies());
    try {
        (void)none->getDependencies("main");
        ADD_FAILURE();
    } catch (const LumEngine::InvalidOperationException& e) {
        EXPECT_EQ(e.message(), "Why are you getting dependencies if dependency option is set to DONT_GET_DEPENDENCIES??");
    }
}

TEST_F(ResourceLoaderTest, DownloadsEverythingOneAfterAnotherIntoTheVersionedCache) {
    initialize();
    std::vector<std::tuple<std::string, std::uint64_t, std::uint64_t>> progress;
    loader->registerOnProgress([&progress](const std::string& name, std::uint64_t bytes, std::uint64_t total) {
        progress.emplace_back(name, bytes, total);
    });
    // Initialisation has already sent requests for the manifests; this count lets the test cut
    // them off and look at the downloads alone.
    const std::size_t before = fake->sent().size();
    const auto everything = loader->beginDownload();
    runUntil(everything, 600);
    ASSERT_TRUE(everything.isSuccess()) << failureOf(everything);
    EXPECT_EQ(loader->assetBundles().size(), 3u);
    const Names all = requests();
    const Names sent(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    // Bundles come in name order, not in dependency order, and each HEAD goes directly before its
    // GET.
    EXPECT_EQ(sent, (Names{"HEAD extra", "GET extra", "HEAD main", "GET main", "HEAD shared", "GET shared"}));
    const std::uint64_t mainSize = fs::file_size(bundleRoot / "main");
    // Progress has to reach the full size, reported as equal byte and total counts.
    EXPECT_NE(std::find(progress.begin(), progress.end(), std::make_tuple(std::string("main"), mainSize, mainSize)),
              progress.end());
    // The cache version is the hash from the manifest, which is what later decides whether a
    // cached copy is current.
    EXPECT_EQ(cache().getCachedVersions("main"), (std::vector<Platform::Hash128>{packed["main"].assetFileHash}));
    EXPECT_THROW((void)loader->beginDownload(), LumEngine::InvalidOperationException);
}

TEST_F(ResourceLoaderTest, AnEmptyMinimumSetDownloadsNothing) {
    initialize();
    // An empty set is not the same as no set: without this call all three bundles would be
    // downloaded.
    loader->setMinimumRequiredAssets({});
    const std::size_t before = fake->sent().size();
    const auto none = loader->beginDownload();
    runUntil(none);
    EXPECT_TRUE(none.isSuccess());
    EXPECT_EQ(fake->sent().size(), before);
}

TEST_F(ResourceLoaderTest, ABundleAlreadyDownloadingIsShared) {
    initialize();
    const auto first = loader->downloadBundle("extra");
    // No frame has run since the first call, so that download is still under way and the second
    // call has to join it.
    const auto second = loader->downloadBundle("extra");
    runUntil(second);
    EXPECT_TRUE(first.isSuccess() && second.isSuccess());
    EXPECT_EQ(countOf("GET extra"), 1u);
    EXPECT_TRUE(log.contains("Required bundle is already downloading, please be patient."));
}

TEST_F(ResourceLoaderTest, ReportsTheWorstCacheStatusOfAList) {
    initialize();
    const auto loaded = loader->downloadBundle("extra");
    runUntil(loaded);
    // Gives each bundle its own state: extra is downloaded and in memory, main is cached under a
    // hash its manifest does not name, and shared is cached under the right hash but not loaded.
    // The single byte of content plays no part, since the version decides.
    cache().store("main", Platform::Hash128(0, 7), std::vector<std::uint8_t>{1});
    cache().store("shared", packed["shared"].assetFileHash, std::vector<std::uint8_t>{1});
    EXPECT_EQ(loader->checkCacheByBundle("extra"), CacheStatus::LOADED);
    EXPECT_EQ(loader->checkCacheByBundle("main"), CacheStatus::OUTDATED);
    EXPECT_EQ(loader->checkCacheByBundle("shared"), CacheStatus::UP_TO_DATE);
    EXPECT_EQ(loader->checkCacheByBundle(Names{"extra", "main"}), CacheStatus::OUTDATED);
    // A name that is in no manifest counts as missing here and does not throw.
    EXPECT_EQ(loader->checkCacheByBundle(Names{"shared", "nowhere"}), CacheStatus::BUNDLE_MISSING);
    // An empty list has no worst entry; the result is then the status whose value is 0.
    EXPECT_EQ(static_cast<int>(loader->checkCacheByBundle(Names{})), 0);
    EXPECT_TRUE(loader->isAssetLoaded("Extra"));
}

TEST_F(ResourceLoaderTest, KeepingOnlyTheMostRecentDropsOtherCachedVersions) {
    // Both versions have to be stored before initialisation, because that is when the outdated
    // ones are dropped.
    cache().store("main", Platform::Hash128(0, 7), std::vector<std::uint8_t>{1});
    cache().store("main", packed["main"].assetFileHash, std::vector<std::uint8_t>{2});
    initialize(DependencyOption::RECURSIVE_DEPENDENCIES, true);
    EXPECT_EQ(cache().getCachedVersions("main"), (std::vector<Platform::Hash128>{packed["main"].assetFileHash}));
}

TEST_F(ResourceLoaderTest, LoadsAnAssetOnceItsMissingBundlesAreDownloaded) {
    initialize();
    int starts = 0;
    int completions = 0;
    const auto startWatch = loader->onDownloadStart().register_([&starts] { ++starts; });
    const auto endWatch = loader->onAllDownloadsCompleted().register_([&completions] { ++completions; });

    CacheStatus status{};
    // The status is filled in by the time the call returns and tells what was found before any
    // download. The counter then stays at 1 until the asset arrives.
    const auto root = loader->loadAssetAsync<TextAsset>("Root", status);
    EXPECT_EQ(status, CacheStatus::BUNDLE_MISSING);
    EXPECT_EQ(loader->counter(), 1);
    runUntil(root, 600);
    ASSERT_TRUE(root.isSuccess()) << failureOf(root);
    EXPECT_EQ(root.value()->text(), "root");
    // Three bundles had to be fetched for this asset, yet the start and the completion are each
    // announced once for the whole batch.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loader->counter(), 0);

    const auto again = loader->loadAssetAsync("Root", status);
    EXPECT_EQ(status, CacheStatus::LOADED);
    // Checked without running a frame: with its bundles in memory, the load has completed when the
    // call returns.
    EXPECT_TRUE(again.isSuccess());
    // Naming the bundle goes past the name index, which would give main for "Root".
    EXPECT_EQ(loader->fromSpecificBundle<TextAsset>("shared", "Root")->text(), "other root");
}

TEST_F(ResourceLoaderTest, BytesThatMissTheirCrcAreNeitherLoadedNorCached) {
    // Queued answers are taken in turn, so the good copy of extra must not be queued ahead of the
    // altered one.
    serveAll({"extra"});
    initialize();
    std::string tampered = readText(bundleRoot / "extra");
    // Flips one bit and keeps the length, so a comparison of sizes could not find the change.
    tampered.back() ^= 0x01;
    FakeWebTransport::Response get;
    get.body = tampered;
    fake->respond("GET", std::string(kBase) + "extra", get);
    FakeWebTransport::Response head;
    fake->respond("HEAD", std::string(kBase) + "extra", head);
    CacheStatus status{};
    const auto extra = loader->loadAssetAsync("Extra", status);
    runUntil(extra, 600);
    EXPECT_NE(failureOf(extra).find("CRC Mismatch"), std::string::npos) << failureOf(extra);
    EXPECT_TRUE(cache().getCachedVersions("extra").empty());
    // A failed load has to bring the counter down as well, or it would look as if a load were
    // still running.
    EXPECT_EQ(loader->counter(), 0);
    EXPECT_TRUE(log.contains("Download failed: extra"));
}

TEST_F(ResourceLoaderTest, AFailedManifestIsRequestedAgainAFewTimesThenFails) {
    serveAll({"shared.manifest"});
    serve("shared.manifest", 500);
    const auto done = loader->initAndCheckAssets(kBase, "Android", false, DependencyOption::RECURSIVE_DEPENDENCIES);
    // The waits of 1, 2 and 4 s add up to 7 s, so 10 s leaves room for the last attempt to fail.
    engine.runFor(10.0f);
    ASSERT_TRUE(done.isFailure());
    EXPECT_EQ(failureOf(done), "HTTP/1.1 500 Internal Server Error");
    // One first request and three retries.
    EXPECT_EQ(countOf("GET shared.manifest"), 4u);
    const auto warnings = log.warnings();
    // Stops the test before the indexing below if there are fewer warnings than expected.
    ASSERT_GE(warnings.size(), 3u);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(warnings[0].rfind("Manifest download failed, trying again in 1 s: ", 0), 0u) << warnings[0];
    EXPECT_EQ(warnings[1].rfind("Manifest download failed, trying again in 2 s: ", 0), 0u) << warnings[1];
    EXPECT_EQ(warnings[2].rfind("Manifest download failed, trying again in 4 s: ", 0), 0u) << warnings[2];
}

TEST_F(ResourceLoaderTest, AManifestThatAnswersOnARetryIsRead) {
    serveAll({"main.manifest"});
    FakeWebTransport::Response failure;
    failure.transportError = "Cannot connect to destination host";
    fake->respond("GET", std::string(kBase) + "main.manifest", failure);
    serve("main.manifest");
    // The queued answers are taken in turn: the failure first, then the file.
    const auto done = loader->initAndCheckAssets(kBase, "Android", false, DependencyOption::RECURSIVE_DEPENDENCIES);
    // Long enough for the 1 s wait before the first retry and for the rest of the initialisation
    // after it.
    engine.runFor(3.0f);
    EXPECT_TRUE(done.isSuccess()) << failureOf(done);
    EXPECT_EQ(countOf("GET main.manifest"), 2u);
}

}  // namespace
