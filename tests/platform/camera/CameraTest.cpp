/*
 * Checks the orthographic camera's conversions between world, viewport and screen points, and how
 * its aspect follows the device's screen. A table of cases runs the conversions in both directions
 * while the camera moves and the screen changes shape. The last test attaches a small behaviour
 * that drags the camera with the pointer, so simulated input, the frame step and the conversion
 * work together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/camera/Camera.h"

namespace {

using namespace Platform;

void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        // Scene objects are created after the engine member exists, which is why this happens in
        // the constructor body.
        camera = SceneObject::create("Main Camera")->addComponent<Camera>();
        camera->orthographicSize = 8.55f;
        camera->transform()->setPosition({0.0f, 0.0f, -10.0f});
    }

    Engine engine;
    std::shared_ptr<Camera> camera;
};

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    // Aspect is width divided by height, so a portrait screen gives 0.5625.
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    engine.device().screen().setResolution(1920, 1080);
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
    // A set aspect wins over the screen until resetAspect() makes the camera follow the screen
    // again.
    camera->setAspect(0.5f);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    camera->resetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
}

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreenAsTheCameraMovesAndResizes) {
    struct Case {
        const char* what;
        int width, height;
        float ortho;
        Vector3 cameraPosition;
        Vector3 world;
        Vector3 screen;
    };
    // Half the view is ortho high and ortho × aspect wide.
    const Case cases[] = {
        {"centre", 1080, 1920, 8.55f, {0, 0, -10}, {0, 0, 0}, {540, 960, 10}},
        {"top right corner", 1080, 1920, 8.55f, {0, 0, -10}, {4.809375f, 8.55f, 0}, {1080, 1920, 10}},
        {"moved down", 1080, 1920, 8.55f, {0, -20, -10}, {0, -20 - 4.275f, 0}, {540, 480, 10}},
        {"moved sideways and in depth", 1080, 1920, 8.55f, {2, 0, -4}, {2, 0, 1}, {540, 960, 5}},
        {"smaller size zooms in", 1080, 1920, 4.275f, {0, 0, -10}, {0, 4.275f, 0}, {540, 1920, 10}},
        {"landscape screen", 1920, 1080, 5.0f, {0, 0, -10}, {-5.0f * 1920 / 1080, -5, 0}, {0, 0, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.device().screen().setResolution(c.width, c.height);
        camera->orthographicSize = c.ortho;
        camera->transform()->setPosition(c.cameraPosition);
        expectNear(camera->worldToScreenPoint(c.world), c.screen);
        // The way back needs the z of the screen point: it is the depth from which the world z is
        // regained.
        expectNear(camera->screenToWorldPoint(c.screen), c.world);
        const Vector3 viewport = camera->screenToViewportPoint(c.screen);
        // Viewport x and y are fractions of the screen size, while z passes through unchanged.
        expectNear(viewport, {c.screen.x / static_cast<float>(c.width), c.screen.y / static_cast<float>(c.height),
                              c.screen.z});
        expectNear(camera->worldToViewportPoint(c.world), viewport);
        expectNear(camera->viewportToScreenPoint(viewport), c.screen);
    }
}

// Drags the camera by the pointer's travel in viewport units, as the mine does.
class DragProbe : public Behaviour {
public:
    std::shared_ptr<Camera> camera;
    float speedPerScreen = 10.0f;
    float lastStep = 0.0f;

protected:
    void update() override {
        const Input& input = Engine::current().input();
        if (input.getMouseButtonDown(0)) {
            // On the frame of the press there is no earlier position to measure from, so it only
            // records the origin.
            origin_ = input.mousePosition();
            return;
        }
        if (!input.getMouseButton(0)) return;
        // The old position minus the new one moves the camera against the pointer, so the scene
        // seems to follow the finger.
        lastStep = camera->screenToViewportPoint(origin_ - input.mousePosition()).y * speedPerScreen;
        camera->transform()->setPosition(camera->transform()->position() + Vector3{0.0f, lastStep, 0.0f});
        // Moving the origin along makes the next step cover only new travel; without it a pointer
        // held still would keep moving the camera.
        origin_ = input.mousePosition();
    }

private:
    Vector3 origin_;
};

TEST_F(CameraTest, PointerDragsTheCameraByViewportUnits) {
    const auto probe = camera->sceneObject()->addComponent<DragProbe>();
    probe->camera = camera;
    Input& input = engine.input();

    input.setMousePosition(500.0f, 1000.0f);
    input.pressKey(KeyCode::Mouse0);
    engine.step(Engine::kDefaultFrameTime);  // went down: origin only
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 0.0f);

    // The travel is (1000 − 520) / 1920 = 0.25 of the screen height, times a speed of 10 gives a
    // step of 2.5 upwards.
    input.setMousePosition(500.0f, 520.0f);  // a quarter of the screen down
    engine.step(Engine::kDefaultFrameTime);
    EXPECT_FLOAT_EQ(probe->lastStep, 2.5f);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 2.5f);

    engine.step(Engine::kDefaultFrameTime);  // held still
    EXPECT_FLOAT_EQ(probe->lastStep, 0.0f);

    // Move and release fall into the same frame. The button no longer counts as held in update(),
    // so the travel of 480 pixels is dropped, though the pointer position itself is kept.
    input.setMousePosition(500.0f, 1000.0f);
    input.releaseKey(KeyCode::Mouse0);
    engine.step(Engine::kDefaultFrameTime);  // released before the move: no step
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 2.5f);
    EXPECT_EQ(input.mousePosition(), (Vector3{500.0f, 1000.0f, 0.0f}));
}

}  // namespace
