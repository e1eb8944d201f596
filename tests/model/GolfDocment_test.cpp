/*
 * Tests the document model, whose members are static and therefore shared by the whole process,
 * and the Reset that returns them to their starting values. The fixture calls Reset before each
 * test so that one test's changes do not reach the next. One test writes over many members, resets
 * and compares with the start values; the other holds pointers across a reset and checks that they
 * still refer to the live records.
 */
#include "model/GolfDocment.h"

#include <gtest/gtest.h>

#include <memory>

#include "FieldTable.h"

using namespace _GolfLib;

namespace {

class GolfDocmentTest : public ::testing::Test {
  protected:
    // Resetting before a test rather than after it also covers values left by code outside this
    // fixture.
    void SetUp() override { GolfDocment::Reset(); }
};

// Touches members of every kind the document holds, so that Reset has something to undo.
void ScribbleOverModel() {
    using D = GolfDocment;
    // A value set here has to differ from the start value checked in the next test, or that check
    // would pass without Reset doing anything. A member added to the document needs an entry in
    // both places to be covered.
    D::gCompile.m_Compile_Version = _COMPILE_VERSION::KEYBOARD;
    D::gCompile.m_Compile_CountryCode = "KR";
    D::m_DebugKey_Show = true;
    D::m_DebugKey_Type = 4;
    D::m_ShotKey_Speed = 1.0f;
    D::m_ShotKey_Speed1 = 2.0f;
    D::m_ShotKey_AngleFront = 3.0f;
    D::m_ShotKey_AngleSide = 4.0f;
    D::m_ShotKey_SpinBack = 5.0f;
    D::m_ShotKey_SpinSide = 6.0f;
    D::m_Directory_MainPlay = "/data";
    D::m_Directory_CouseList = {3000, 4000};
    D::m_Directory_CouseUse = true;
    D::m_Directory_CousePay = "/pay";
    D::m_Test_Type001 = 9;
    D::m_TestLevel_Speed[1] = 7.0f;
    D::m_TestLevel_Side[2] = 7.0f;
    D::m_TestLevel_Spin[0] = 7.0f;
    // What it points to does not matter; a non-null pointer is enough for the reset to be seen.
    D::m_AndroidJavaClass = std::make_shared<int>(1);
    D::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
    D::gPlay.m_GameMode = _GAME_MODE::GATEBALL_COURT2;
    D::gPlay.m_GateBall_PlayCount = 4;
    D::gPlay.m_GateBall_SetupDirection = true;
    D::gPlay.m_MulliganData.m_UserSlot = 3;
    // Entry 5 starts with slot 5, its own position, so 0 is a change that Reset must undo.
    D::gPlay.m_MulliganData2.m_UserData[5].m_Slot = 0;
    D::gViewDlg.m_Pop_GameExit = true;
    D::gShotData.m_Event = true;
    // The start value is 1, so zero is the change here; m_CamViewType below is set to 0 for the
    // same reason.
    D::gShotData.m_Accuracy_Ratio = 0.0f;
    D::gAndroid.m_BackCount = 2;
    D::gUser.m_UserPlay_Slot = 4;
    D::gUser.m_UserData[2].m_Slot = 7;
    D::gUser.m_UserData[2].m_BallData.m_Club = 51;
    D::gTeamName[0] = "Red";
    D::m_SenMgrEvent = true;
    D::m_SenData.m_Ready_State = 2;
    D::gTempMgr.PutResult_ListAdd({});
    D::gObjectMgr.m_CamViewType = 0;
    D::gLocusMgr.m_EventNum = 3;
    D::gLocusMgr.ListData_Add({});
    D::gClubAnalysis.m_ClubNum = 51;
    D::gWebVideo.m_Capture_Save = true;
}

TEST_F(GolfDocmentTest, ResetRebuildsEveryMemberAsAtStart) {
    ScribbleOverModel();
    GolfDocment::Reset();
    using D = GolfDocment;
    // A row gives a label, the value now and the value at start. Some rows, such as the company,
    // the key-select mode and the second team slot, were not written over above and simply record
    // the start value.
    ExpectFields({
        {"gCompile version", D::gCompile.m_Compile_Version, _COMPILE_VERSION::FORMAL},
        {"gCompile company", D::gCompile.m_Compile_Company, _COMPILE_COMPANY::BRELLIN},
        {"gCompile product", D::gCompile.m_Compile_Product, _COMPILE_PRODUCT::MOBILE},
        {"gCompile language", D::gCompile.m_Compile_Language, _COMPILE_LANGUAGE::ALL},
        {"m_DebugKey_Show", D::m_DebugKey_Show, false},
        {"m_DebugKey_Type", D::m_DebugKey_Type, 0},
        {"m_ShotKey_Speed", D::m_ShotKey_Speed, 10.0f},
        {"m_ShotKey_Speed1", D::m_ShotKey_Speed1, 10.0f},
        {"m_ShotKey_AngleFront", D::m_ShotKey_AngleFront, 20.0f},
        {"m_ShotKey_AngleSide", D::m_ShotKey_AngleSide, 0.0f},
        {"m_ShotKey_SpinBack", D::m_ShotKey_SpinBack, 0.0f},
        {"m_ShotKey_SpinSide", D::m_ShotKey_SpinSide, 0.0f},
        {"m_Directory_CouseUse", D::m_Directory_CouseUse, false},
        {"m_Test_Type001", D::m_Test_Type001, 0},
        {"m_TestLevel_Speed[1]", D::m_TestLevel_Speed[1], 0.0f},
        {"m_TestLevel_Side[2]", D::m_TestLevel_Side[2], 0.0f},
        {"m_TestLevel_Spin[0]", D::m_TestLevel_Spin[0], 0.0f},
        {"gPlay view", D::gPlay.GetViewMode(), 0},
        {"gPlay mode", D::gPlay.GetGameMode(), 0},
        {"gPlay key-select mode", D::gPlay.m_GameMode_KeySel, 31},
        {"gPlay team slot 1", D::gPlay.m_GateBall_TeamSlot1, 0},
        {"gPlay team slot 2", D::gPlay.m_GateBall_TeamSlot2, 1},
        {"gPlay play count", D::gPlay.m_GateBall_PlayCount, 10},
        {"gPlay setup direction", D::gPlay.m_GateBall_SetupDirection, false},
        {"gPlay retake slot", D::gPlay.m_MulliganData.m_UserSlot, -1},
        {"gPlay snapshot entry 5 slot", D::gPlay.m_MulliganData2.m_UserData[5].m_Slot, 5},
        {"gPlay snapshot slot", D::gPlay.m_MulliganData2.m_UserSlot, -1},
        {"gPlay snapshot team slot 2", D::gPlay.m_MulliganData2.m_TeamSlot2, 1},
        {"gViewDlg any", D::gViewDlg.m_Pop_GameExit, false},
        {"gShotData event", D::gShotData.m_Event, false},
        {"gShotData accuracy ratio", D::gShotData.m_Accuracy_Ratio, 1.0f},
        {"gAndroid back count", D::gAndroid.m_BackCount, 0},
        {"gUser prev", D::gUser.m_UserPlay_Prev, -1},
        {"gUser slot", D::gUser.m_UserPlay_Slot, -1},
        {"gUser next", D::gUser.m_UserPlay_Next, -1},
        {"gUser record 2 slot", D::gUser.m_UserData[2].m_Slot, 2},
        {"gUser record 2 club", D::gUser.m_UserData[2].m_BallData.m_Club, 1},
        {"m_SenMgrEvent", D::m_SenMgrEvent, false},
        {"m_SenData ready state", D::m_SenData.m_Ready_State, 0},
        {"gObjectMgr view type", D::gObjectMgr.m_CamViewType, 1},
        {"gLocusMgr event number", D::gLocusMgr.m_EventNum, 0},
        {"gClubAnalysis club", D::gClubAnalysis.m_ClubNum, 1},
        {"gWebVideo capture", D::gWebVideo.m_Capture_Save, false},
    });
    // The country code starts as the four letters NULL, a text and not a null pointer, so it is
    // not empty after a reset.
    EXPECT_EQ(D::gCompile.m_Compile_CountryCode, "NULL");
    EXPECT_EQ(D::m_Directory_MainPlay, "");
    EXPECT_EQ(D::m_Directory_CousePay, "");
    EXPECT_TRUE(D::m_Directory_CouseList.empty());
    EXPECT_EQ(D::m_AndroidJavaClass, nullptr);
    EXPECT_EQ(D::m_AndroidJavaObject, nullptr);
    EXPECT_EQ(D::gTeamName[0], "");
    EXPECT_EQ(D::gTeamName[1], "");
    EXPECT_FALSE(D::m_SenMgr.exists());
    EXPECT_TRUE(D::gTempMgr.PutResult_List.empty());
    EXPECT_TRUE(D::gLocusMgr.m_ListData.empty());
}

TEST_F(GolfDocmentTest, MembersKeepTheirAddressesAcrossReset) {
    // Code may hold a pointer to a record (the sensor worker holds the shot record); after a
    // reset that pointer names the rebuilt record.
    GolfShot* shot = &GolfDocment::gShotData;
    // This points at a record held by gUser, so Reset has to rebuild the records where they are;
    // moving them to new storage would leave the pointer dangling.
    GolfUser* user = GolfDocment::gUser.UserData_GetSlot(6);
    GolfDocment::Reset();
    // Written through the old pointer and read through the static member, the flag arrives only if
    // both are the same object.
    shot->m_Event.store(true);
    EXPECT_TRUE(GolfDocment::gShotData.m_Event.load());
    EXPECT_EQ(user, GolfDocment::gUser.UserData_GetSlot(6));
    // Reading through the old pointer must show a properly rebuilt record, whose slot equals its
    // position, 6.
    EXPECT_EQ(user->m_Slot, 6);
}

}  // namespace
