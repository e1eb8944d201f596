#pragma once

#include <gtest/gtest.h>

#include <string>

#include "devtools/MainProcessor_DebugKey.h"
#include "model/GolfDocment.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/GUICall.h"
#include "support/Harness.h"

// The developer overlay alone on a persistent root, in the developer edition, with a main
// camera, a play user in slot 0 and the first hole of the built-in course 5000 selected.
class DebugKeyFixture : public ::testing::Test {
  protected:
    using GolfDocment = _GolfLib::GolfDocment;

    void SetUp() override {
        GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
        m_Key = GameObject::Create("MainProcessor")->AddComponent<MainProcessor_DebugKey>();
        m_Camera = GameObject::Create("Camera");
        m_Camera->setTag("MainCamera");
        m_Camera->AddComponent<Camera>();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(5000);
        GolfDocment::gCourse.Hole_SetSelect(0);
        GolfDocment::gUser.UserPlay_SetSlot(0);
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
    }

    _GolfLib::GolfUser& User() { return *GolfDocment::gUser.UserData_GetSlot(0); }
    _GolfLib::GolfBall& Ball() { return User().GetBallData(); }
    _GolfLib::GolfHole& Hole() { return *GolfDocment::gCourse.CourseData_GetSelectHole(); }

    // The text of this frame's GUI call at `rect` of `kind`, or "<none>".
    static std::string TextAt(const Rect& rect, GUICallKind kind = GUICallKind::Label) {
        for (const GUICall& call : GUI::calls()) {
            if (call.kind == kind && call.rect == rect) {
                return call.text;
            }
        }
        return "<none>";
    }

    Harness h_;
    MainProcessor_DebugKey* m_Key = nullptr;
    GameObject* m_Camera = nullptr;
};
