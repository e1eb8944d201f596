/*
 * Closes a dialog with one of its panels unset, and checks that the panels it has are hidden and
 * that both its own flag and the global popup flag are lowered.
 */
#include "hud/GamePlay_ClubAnalysis.h"

#include <gtest/gtest.h>

#include <string>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/Harness.h"

namespace {

using _GolfLib::GolfDocment;

TEST(GamePlayClubAnalysisTest, CloseHidesEveryPanelItHasAndLowersTheFlag) {
    Harness harness;
    GameObject* object = GameObject::Create("GAMEPLAY_CLUB_ANALYSIS");
    auto* dialog = object->AddComponent<GamePlay_ClubAnalysis>();
    // Panel 1 is left unset: a missing panel is passed over.
    for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        GameObject* panel = GameObject::Create("Panel" + std::to_string(i));
        panel->transform()->SetParent(object->transform(), false);
        dialog->m_DialogMesh[i] = Handle<GameObject>(panel);
    }
    // Both flags are raised by hand, so false afterwards can come only from Dialog_Close.
    dialog->m_DialogShow = true;
    GolfDocment::gViewDlg.m_Pop_ClubAnalysis = true;
    dialog->Dialog_Close();
    EXPECT_FALSE(dialog->m_DialogShow);
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_ClubAnalysis);
    EXPECT_FALSE(dialog->m_DialogMesh[0]->activeSelf());
    EXPECT_FALSE(dialog->m_DialogMesh[2]->activeSelf());
    // The panels are switched off one by one; the object that carries the dialog component stays
    // active.
    EXPECT_TRUE(object->activeSelf());
}

}  // namespace
