/*
 * Scripts keys, mouse buttons and touches on the engine's input and checks what can be read back.
 * Key events wait until a frame begins, so the tests send them first and then run frames, while
 * touches can be read as soon as they are set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/EngineException.h"
#include "platform/SceneObject.h"
#include "tests/platform/Trail.h"

namespace {

using namespace Platform;

class InputTest : public ::testing::Test {
protected:
    // What the frame saw of a key: held, down, up.
    struct Seen {
        bool held, down, up;
        friend bool operator==(const Seen&, const Seen&) = default;
    };

    // Samples the key in the update hook of a new recorder, giving one entry per frame run. The
    // recorder's own trail is not looked at.
    std::vector<Seen> watch(KeyCode key, int frames) {
        std::vector<Seen> seen;
        auto watcher = SceneObject::create("Watcher")->addComponent<PlatformTest::Recorder>(
            std::make_shared<PlatformTest::Trail>(), "w");
        watcher->onUpdate = [&] {
            const Input& in = engine.input();
            seen.push_back({in.getKey(key), in.getKeyDown(key), in.getKeyUp(key)});
        };
        engine.runFrames(frames);
        // The hook holds references to the locals of this call, so it must be gone before they
        // are: a later frame could otherwise write to a dead vector.
        watcher->onUpdate = nullptr;
        return seen;
    }

    Engine engine;
};

TEST_F(InputTest, KeyEventsTakeEffectWhenTheNextFrameBegins) {
    engine.input().pressKey(KeyCode::Space);
    EXPECT_FALSE(engine.input().getKey(KeyCode::Space));
    EXPECT_EQ(watch(KeyCode::Space, 2), (std::vector<Seen>{{true, true, false}, {true, false, false}}));
    EXPECT_TRUE(engine.input().anyKey());
    engine.input().releaseKey(KeyCode::Space);
    // A second release of the same key must not add another up: only the first frame below sees
    // one.
    engine.input().releaseKey(KeyCode::Space);
    EXPECT_EQ(watch(KeyCode::Space, 2), (std::vector<Seen>{{false, false, true}, {false, false, false}}));

    // The back key needs no release call: it is down for one frame and comes up by itself in the
    // next.
    engine.input().pressBackKey();
    EXPECT_EQ(watch(kBackKey, 3), (std::vector<Seen>{{true, true, false}, {false, false, true}, {false, false, false}}));
}

TEST_F(InputTest, MouseButtonsAndTouchesAreScripted) {
    engine.input().pressKey(KeyCode::Mouse1);
    engine.step(0.25f);
    EXPECT_TRUE(engine.input().getMouseButton(1));
    EXPECT_FALSE(engine.input().getMouseButton(0));
    // A button index of 7 just reads as false, whereas a touch index past the count, below,
    // throws.
    EXPECT_FALSE(engine.input().getMouseButton(7));

    engine.input().setTouches({{3, 10.0f, 20.0f, TouchPhase::Began}});
    EXPECT_EQ(engine.input().touchCount(), 1);
    // Touches are fetched by their position in the list, not by finger id: finger 3 is at index 0.
    EXPECT_EQ(engine.input().getTouch(0).fingerId, 3);
    EXPECT_THROW((void)engine.input().getTouch(1), EngineException);
    engine.input().clearTouches();
    EXPECT_EQ(engine.input().touchCount(), 0);
}

}  // namespace
