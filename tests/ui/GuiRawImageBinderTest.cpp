/*
 * Binds a raw image to a texture name and a colour in the model, with a loader that the test
 * controls, and checks what is shown while loads are pending, replaced, failed or late. A name
 * written to the model becomes a request; the test then settles the matching promise, and the
 * binder sets texture and colour from inside that call. The loader is set on the class and not on
 * one binder, so each test has to take it away again. A second fixture covers a loader whose
 * result is ready at once.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/ui/display/GuiRawImageBinder.h"
#include "framework/ui/element/ElementValues.h"
#include "platform/EngineLogCapture.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/DisplayFixture.h"

namespace {

using LumEngine::concurrent::Promise;
using LumHost::UI::GuiRawImageBinder;
using Platform::Color;
using Platform::RawImage;
using Platform::Texture2D;
using TexturePromise = Promise<std::shared_ptr<Texture2D>>;

// Loads stay pending until the test resolves them; every request is recorded.
class GuiRawImageBinderTest : public UiTest::DisplayFixture {
protected:
    GuiRawImageBinderTest() {
        // The loader has to be in place before a test writes a name. It keeps the promise and
        // hands out its future, so settling pending.at(i) completes request number i.
        GuiRawImageBinder::setLoader([this](const std::string& name) {
            requests.push_back(name);
            pending.emplace_back(name, TexturePromise());
            return pending.back().second.future();
        });
        auto object = widget("picture", [](Platform::SceneObject& o) {
            o.addComponent<RawImage>();
            o.addComponent<GuiRawImageBinder>();
        });
        image = object->getComponent<RawImage>();
        binder = object->getComponent<GuiRawImageBinder>();
        frame();
    }
    // The loader captures this fixture, so leaving it set would have later loads write into a
    // destroyed object.
    ~GuiRawImageBinderTest() override { GuiRawImageBinder::setLoader(nullptr); }

    std::shared_ptr<Texture2D> texture(const std::string& name) { return Texture2D::create(2, 2, name); }

    std::shared_ptr<RawImage> image;
    std::shared_ptr<GuiRawImageBinder> binder;
    std::vector<std::string> requests;
    std::vector<std::pair<std::string, TexturePromise>> pending;
    LumTest::LogCapture logs;
};

TEST_F(GuiRawImageBinderTest, IsTransparentWithoutATextureAndUntintedWithOne) {
    EXPECT_EQ(image->color, Color::clear());  // coloured when it woke
    model->set("texture2d", "banner");
    EXPECT_EQ(image->color, Color::clear());  // still loading
    const auto banner = texture("banner");
    // Settling the promise shows the texture within the call; no frame is needed.
    pending.at(0).second.resolve(banner);
    EXPECT_EQ(image->texture, banner);
    EXPECT_EQ(image->color, Color::white());
    // A finished load is forgotten, unlike a failed one, whose rejected promise remains readable.
    EXPECT_FALSE(binder->loadPromise().has_value());
    // An empty name takes the texture away at once and makes the image transparent again.
    model->set("texture2d", "");
    EXPECT_EQ(image->texture, nullptr);
    EXPECT_EQ(image->color, Color::clear());
}

TEST_F(GuiRawImageBinderTest, ANewNameReplacesTheLoadInProgress) {
    model->set("texture2d", "first");
    // Copied out before the next write, because the binder then holds the promise of "second" in
    // its place.
    const auto firstLoad = *binder->loadPromise();
    model->set("texture2d", "second");
    EXPECT_TRUE(firstLoad.isRejected());
    EXPECT_TRUE(logs.contains("Replaced"));
    const auto second = texture("second");
    // The newer load finishes first here, so the older one arrives when there is already something
    // to overwrite.
    pending.at(1).second.resolve(second);
    EXPECT_EQ(image->texture, second);
    // The superseded load arriving late does not overwrite the newer texture.
    pending.at(0).second.resolve(texture("first"));
    EXPECT_EQ(image->texture, second);
    EXPECT_EQ(binder->lastTextureName(), "second");
}

TEST_F(GuiRawImageBinderTest, TheSameNameLoadsAgainOnlyAfterAnotherOrAnEmptyOne) {
    model->set("texture2d", "banner");
    model->set("texture2d", "banner");
    EXPECT_EQ(requests, (std::vector<std::string>{"banner"}));
    // The empty name makes the binder forget "banner", so the same name counts as new on the next
    // write and is requested a second time.
    model->set("texture2d", "");
    model->set("texture2d", "banner");
    EXPECT_EQ(requests, (std::vector<std::string>{"banner", "banner"}));
    // Only the newer of the two loads of one name is shown.
    const auto newer = texture("newer");
    // Both loads carry the name "banner", so comparing names could not tell the old one from the
    // new; the old result has to be refused because its load was replaced.
    pending.at(0).second.resolve(texture("older"));
    EXPECT_EQ(image->texture, nullptr);
    pending.at(1).second.resolve(newer);
    EXPECT_EQ(image->texture, newer);
}

TEST_F(GuiRawImageBinderTest, AFailedLoadKeepsWhatIsShown) {
    model->set("texture2d", "banner");
    const auto banner = texture("banner");
    pending.at(0).second.resolve(banner);
    // While "broken" loads and after it fails, the earlier banner stays with its white colour; the
    // image is not cleared first.
    model->set("texture2d", "broken");
    pending.at(1).second.reject("no such file");
    EXPECT_EQ(image->texture, banner);
    EXPECT_EQ(image->color, Color::white());
    EXPECT_TRUE(binder->loadPromise()->isRejected());
}

TEST_F(GuiRawImageBinderTest, ALoadCompletingAfterTheBinderIsGoneChangesNothing) {
    model->set("texture2d", "banner");
    // Destroys the binder component alone; the image stays alive and can be checked. Dropping the
    // fixture's reference as well leaves the late result nothing to hold on to here.
    Platform::destroyImmediate(binder);
    binder.reset();
    pending.at(0).second.resolve(texture("banner"));
    EXPECT_EQ(image->texture, nullptr);
}

TEST_F(GuiRawImageBinderTest, WithoutARawImageItLogsAndChangesNothing) {
    Platform::EngineLogCapture engineLogs;
    // The fixture's "picture" widget listens to the same key, which is why one request is still
    // expected. The bare binder logs its error and asks the loader for nothing.
    widget("bare", [](Platform::SceneObject& o) { o.addComponent<GuiRawImageBinder>(); });
    frame();
    model->set("texture2d", "banner");
    EXPECT_EQ(engineLogs.errors(), (std::vector<std::string>{"Raw Image is Null at SceneObject: bare"}));
    EXPECT_EQ(requests, (std::vector<std::string>{"banner"}));  // only the picture's load
}

TEST_F(GuiRawImageBinderTest, ColourFollowsTheKeyUntilTheNextTextureChange) {
    // The colour key is applied even without a texture. The load that completes afterwards sets
    // white again, so a colour does not outlast a texture change.
    model->set("color", LumHost::UI::boxed(Color::red()));
    EXPECT_EQ(image->color, Color::red());
    model->set("texture2d", "banner");
    pending.at(0).second.resolve(texture("banner"));
    EXPECT_EQ(image->color, Color::white());
}

}  // namespace

namespace {

// Has no loader of its own, as the test below needs one that answers straight away and not the
// pending one above.
class GuiRawImageBinderCachedTest : public UiTest::DisplayFixture {};

TEST_F(GuiRawImageBinderCachedTest, ALoadThatIsDoneAtOnceIsShownAtOnce) {
    const auto cached = Texture2D::create(1, 1, "cached");
    GuiRawImageBinder::setLoader([cached](const std::string&) {
        TexturePromise done;
        // Resolved before the future is handed back, so the binder gets its result while it is
        // still starting the load. It must not end up noting a finished load as in progress, which
        // the check of loadPromise() covers.
        done.resolve(cached);
        return done.future();
    });
    auto object = widget("picture", [](Platform::SceneObject& o) {
        o.addComponent<RawImage>();
        o.addComponent<GuiRawImageBinder>();
    });
    frame();
    model->set("texture2d", "cached");
    EXPECT_EQ(object->getComponent<RawImage>()->texture, cached);
    EXPECT_FALSE(object->getComponent<GuiRawImageBinder>()->loadPromise().has_value());
    // The loader belongs to the class and would otherwise stay in force for the tests that follow.
    GuiRawImageBinder::setLoader(nullptr);
}

}  // namespace
