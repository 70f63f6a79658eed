// Orthographic cameras: conversions both ways, aspect, the main camera and depth order.
#include "Engine2D/Log.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using Engine2D::Vector3;

class CameraTest : public testing::Test {
protected:
    // The screen size is static and outlives the fixture, so a test that changes it would
    // otherwise alter the projection in whichever test runs next.
    void TearDown() override {
        Engine2D::Screen::SetSize(Engine2D::Screen::DefaultWidth, Engine2D::Screen::DefaultHeight);
    }
    TestSupport::UiTestScene ui;
};

struct ProjectionCase {
    std::int32_t width, height;
    float size;
    Vector3 eye;
    Vector3 world;
    Vector3 screen;
};

// Deriving from CameraTest gives each projection case the same scene and the same reset of the
// screen size afterwards.
class Projection : public CameraTest, public testing::WithParamInterface<ProjectionCase> {};

TEST_P(Projection, MapsWorldToScreenPixelsAndBack) {
    const ProjectionCase c = GetParam();
    Engine2D::Screen::SetSize(c.width, c.height);
    ui.camera->SetOrthographicSize(c.size);
    ui.camera->GetTransform()->SetPosition(c.eye);
    const Vector3 screen = ui.camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3F);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3F);
    EXPECT_NEAR(screen.z, c.screen.z, 1e-3F);
    // The computed point goes back in with its z, which is the distance in front of the camera;
    // without it the world z could not be recovered.
    const Vector3 back = ui.camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4F);
    EXPECT_NEAR(back.y, c.world.y, 1e-4F);
    EXPECT_NEAR(back.z, c.world.z, 1e-4F);
}

// The scale is height / (2 * size) pixels per unit, and screen y grows downwards from the top.
// With 960 and size 5 that is 96, so world x -2.8125 lies 270 pixels left of the centre at 270,
// which is 0, and world y -5 lies 480 below the centre, at 960. In the fourth case the camera's
// own position is subtracted first: y is 8 - (-2) = 10 units at 48 pixels, which reaches the top
// edge, and z is 1 - (-10) = 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, Projection,
    testing::Values(ProjectionCase{540, 960, 5, {0, 0, -10}, {0, 0, 0}, {270, 480, 10}},
                    ProjectionCase{540, 960, 5, {0, 0, -10}, {0, 5, 0}, {270, 0, 10}},
                    ProjectionCase{540, 960, 5, {0, 0, -10}, {-2.8125F, -5, 0}, {0, 960, 10}},
                    ProjectionCase{540, 960, 10, {3, -2, -10}, {3, 8, 1}, {270, 0, 11}},
                    ProjectionCase{1080, 1920, 5, {0, 0, -10}, {1, 1, 0}, {1080.0F / 2 + 192, 960 - 192, 10}},
                    ProjectionCase{800, 800, 4, {0, 0, -10}, {4, -4, 0}, {800, 800, 10}}));

TEST_F(CameraTest, AspectFollowsTheScreenAndBadSizesAreRefused) {
    EXPECT_FLOAT_EQ(ui.camera->aspect(), 540.0F / 960.0F);
    // Sizes below one pixel are raised to 1, which keeps the aspect from dividing by zero.
    Engine2D::Screen::SetSize(0, -5);
    EXPECT_EQ(Engine2D::Screen::width(), 1);
    // The capture starts after SetSize, so the two warnings counted below come from the two
    // refused camera sizes alone. A refused size leaves the earlier value of 5 in place.
    Engine2D::ScopedLogCapture log;
    ui.camera->SetOrthographicSize(0.0F);
    ui.camera->SetOrthographicSize(std::nanf(""));
    EXPECT_FLOAT_EQ(ui.camera->orthographicSize(), 5.0F);
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Warning), 2U);
}

TEST_F(CameraTest, MainIsTheCameraTaggedSoAndAllCamerasRunByDepth) {
    Engine2D::GameObject* hand = ui.Graph().CreateObject("Hand Camera");
    hand->SetTag("Player");
    auto* handCamera = hand->AddComponent<Engine2D::Camera>();
    handCamera->SetDepth(2.0F);
    auto* back = ui.Graph().CreateObject("Back Camera")->AddComponent<Engine2D::Camera>();
    back->SetDepth(-1.0F);

    EXPECT_EQ(Engine2D::Camera::main(), ui.camera);
    // The order is ascending depth and not creation order: the hand camera was created before the
    // back camera but comes last.
    EXPECT_EQ(Engine2D::Camera::allCameras(ui.Graph()),
              (std::vector<Engine2D::Camera*>{back, ui.camera, handCamera}));
    EXPECT_EQ(ui.Graph().FindWithTag("Player"), hand);
    ui.camera->GetGameObject()->SetActive(false);
    // Once the tagged camera's object is inactive there is no main camera, even though two others
    // are still active.
    EXPECT_EQ(Engine2D::Camera::main(), nullptr);
}

} // namespace
