#pragma once

// The fixture green with the persistent main root around it, hole 1 of the fixture course
// selected and read from the green's markers, slot 0 playing stroke play and the play camera's
// own steering switched off, so a test sets the camera's heading itself.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ContentRegistry.h"
#include "fixtures/FixtureScenes.h"
#include "fixtures/GreenFixture.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "play/GolfAreaCode.h"
#include "play/GolfFunction_HoleMarker.h"
#include "play/GolfProcessorCamera.h"
#include "play/PlayProcessors.h"
#include "support/Harness.h"

namespace green_test {

inline void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what,
                       float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// The ball's resting point on the fixture green at (x, z).
inline Vector3 BallAt(float x, float z) {
    return {x, GreenFixture::Height(x, z) + 0.048f, z};
}

class GreenWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        if (registerContent_) {
            RegisterAllContent();
            RegisterFixtureScenes();
        }
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GreenFixture::AddCourse();
        GolfDocment::gCourse.Course_SetSelect(GreenFixture::kCourse);
        GolfDocment::gCourse.Hole_SetSelect(0);
        hole_ = GolfDocment::gCourse.CourseData_GetSelectHole();
        ASSERT_NE(hole_, nullptr);
        GreenFixture::Build();
        _GolfFunction::GolfFunction_HoleMarker().ReadAll(*hole_);
        GameObject* root = GameObject::Create("MainProcessor");
        BuildPlayProcessors(root->transform());
        camera_ = root->transform()->Find("GolfMainCamera")->gameObject()->GetComponent<Camera>();
        camera_->gameObject()->GetComponent<GolfProcessorCamera>()->setEnabled(false);
        LookAlong(0.0f);
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = _GolfLib::_GAME_MODE::GAME_STROKE;
        GolfDocment::gUser.UserPlay_SetSlot(0);
        user_ = GolfDocment::gUser.UserData_GetPlayUser();
        ASSERT_NE(user_, nullptr);
    }

    _GolfLib::GolfBall& Ball() { return user_->GetBallData(); }
    // The camera at a heading, pitched down a little as in play.
    void LookAlong(float yawDegrees) {
        camera_->transform()->setRotation(Quaternion::Euler({12.0f, yawDegrees, 0.0f}));
    }
    void Ready(float x, float z, _GolfLib::_GOLF_AREA area, _GolfLib::_GOLF_CLUB club) {
        Ball().SetReady(static_cast<int>(area), BallAt(x, z));
        Ball().SetClub(static_cast<int>(club));
        Ball().SetState(static_cast<int>(_GolfLib::_BALL_STATE::READY));
    }
    void SetState(_GolfLib::_BALL_STATE s) { Ball().SetState(static_cast<int>(s)); }
    template <class T>
    T* Processor(const char* name) {
        GameObject* go = GameObject::Find(std::string("MainProcessor/") + name);
        return go != nullptr ? go->GetComponent<T>() : nullptr;
    }

    using GolfDocment = _GolfLib::GolfDocment;
    bool registerContent_ = true;
    Harness h_;
    _GolfLib::GolfHole* hole_ = nullptr;
    _GolfLib::GolfUser* user_ = nullptr;
    Camera* camera_ = nullptr;
};

}  // namespace green_test
