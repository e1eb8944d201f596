#include "shell/PopRestore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"
#include "shell/SceneFirst.h"

using _GolfLib::GolfDocment;

namespace {

constexpr const char* kButton = "Button01";
constexpr const char* kSuccess = "Event02";  // event slot 1
constexpr const char* kFailure = "Event01";  // event slot 0

class PopRestoreTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        SoundManager::CreateService();
        SceneFirst::SetupDirectory();
    }
    std::string Back(const std::string& rel = "") const {
        return Device("/storage/sdcard0/sys/config") + (rel.empty() ? "" : "/" + rel);
    }
    std::string Play(const std::string& rel = "") const {
        return Data("CourseData") + (rel.empty() ? "" : "/" + rel);
    }
    // Opens the popup and runs its first frame.
    PopRestore* Open() {
        EXPECT_TRUE(SceneManager::LoadSceneNow("PopRestore", LoadSceneMode::Additive));
        h_.Step();
        h_.ClearSounds();
        GameObject* root = GameObject::Find("POP_RESTORE");
        return root != nullptr ? root->GetComponent<PopRestore>() : nullptr;
    }
    std::string Percent(PopRestore* pop) const { return pop->m_State2_MsgCap->text(); }
    std::string Result(PopRestore* pop) const { return pop->m_State3_MsgCap->text(); }
    std::vector<bool> Panels() const {
        return {h_.IsShown("POP_RESTORE/State1"), h_.IsShown("POP_RESTORE/State2"),
                h_.IsShown("POP_RESTORE/State3")};
    }
};

TEST_F(PopRestoreTest, AsksInEveryLanguage) {
    struct Case {
        int lang;
        const char* question;
        const char* yes;
        const char* no;
        const char* ok;
    };
    const Case cases[] = {
        {0, "Do you want to recover?", "YES", "NO", "OK"},
        {1, "복구하시겠습니까?", "예", "아니오", "확인"},
        {2, "復元しますか？", "はい", "いいえ", "確認"},
        {3, "要恢复吗？", "是", "否", "确认"},
        {4, "Do you want to recover?", "是", "不是", "確認"},
    };
    for (const Case& c : cases) {
        GolfDocment::gPlay.SetLangMode(c.lang);
        PopRestore* pop = Open();
        ASSERT_NE(pop, nullptr);
        EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_Restore);
        EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false}));
        EXPECT_EQ(h_.TextOf("POP_RESTORE/State1/MsgCap"), c.question);
        EXPECT_EQ(h_.TextOf("POP_RESTORE/State1/ButYes/Text"), c.yes);
        EXPECT_EQ(h_.TextOf("POP_RESTORE/State1/ButNo/Text"), c.no);
        EXPECT_EQ(pop->m_State3_ButCap->text(), c.ok);
        EXPECT_EQ(Percent(pop), "0 %");
        EXPECT_EQ(Result(pop), " ");
        // No closes it: the click, the object gone, the scene unloaded, the flag lowered.
        ASSERT_TRUE(h_.TapWidget("POP_RESTORE/State1/ButNo"));
        EXPECT_EQ(h_.PlayedClips(), std::vector<std::string>{kButton});
        EXPECT_EQ(GameObject::Find("POP_RESTORE"), nullptr);
        EXPECT_FALSE(SceneManager::IsLoaded("PopRestore"));
        EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Restore);
    }
}

// Yes copies the backup tree over the play tree, one checked pair after another, and reports
// success; the play tree's folders are made first, parents included.
TEST_F(PopRestoreTest, RestoresTheBackupTree) {
    Write(Back("Version.txt"), "2020-05\n");
    Write(Back("03000/a.bin"), "aaa");
    Write(Back("04000/b.bin"), "bbbb");
    Write(Back("10004/c.bin"), "c");
    Write(Play("03000/a.bin"), "stale file");
    PopRestore* pop = Open();
    ASSERT_NE(pop, nullptr);

    ASSERT_TRUE(h_.TapWidget("POP_RESTORE/State1/ButYes"));
    EXPECT_EQ(h_.PlayedClips(), std::vector<std::string>{kButton});
    for (const char* folder :
         {"03000", "04000", "10000", "10001", "10002", "10003", "10004", "Loading"}) {
        EXPECT_TRUE(std::filesystem::is_directory(Play(folder))) << folder;
    }
    EXPECT_EQ(Panels(), (std::vector<bool>{false, true, false}));
    // Four pairs; every frame of 0.3 s checks one.
    for (const char* percent : {"25.0 %", "50.0 %", "75.0 %", "100.0 %"}) {
        EXPECT_EQ(h_.TextOf("POP_RESTORE/State2/MsgCap"), percent);
        h_.Step(1, 0.3f);
    }
    EXPECT_EQ(Panels(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(h_.TextOf("POP_RESTORE/State3/MsgCap"), "The recovery operation is completed");
    EXPECT_EQ(h_.PlayedClips(), (std::vector<std::string>{kButton, kSuccess}));
    EXPECT_FLOAT_EQ(pop->m_State2_Img->fillAmount(), 1.0f);
    EXPECT_EQ(Read(Play("Version.txt")), "2020-05\n");
    EXPECT_EQ(Read(Play("03000/a.bin")), "aaa");
    EXPECT_EQ(Read(Play("04000/b.bin")), "bbbb");
    EXPECT_EQ(Read(Play("10004/c.bin")), "c");
    EXPECT_EQ(GolfDocment::gCourse.m_Version, "2020-05");

    ASSERT_TRUE(h_.TapWidget("POP_RESTORE/State3/ButClose"));
    EXPECT_FALSE(SceneManager::IsLoaded("PopRestore"));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Restore);
}

TEST_F(PopRestoreTest, OnePairShowsAHundredPercentAfterItsCheck) {
    Write(Back("Version.txt"), "v\n");
    MakeDir(Play());
    PopRestore* pop = Open();
    ASSERT_NE(pop, nullptr);
    pop->ButClick_Yes();
    h_.Step(1, 0.25f);  // 0.25 s: not yet checked
    EXPECT_EQ(pop->m_StateNum, PopRestore::kStateCopying);
    EXPECT_EQ(Percent(pop), "100.0 %");
    h_.Step(1, 0.25f);
    EXPECT_EQ(pop->m_StateNum, PopRestore::kStateResult);
    EXPECT_EQ(Percent(pop), "100.0 %");
}

// Missing trees, a missing backup version file or an empty backup file fail at once, before
// anything is copied.
TEST_F(PopRestoreTest, FailsAtOnceOnABadBackupTree) {
    enum class Fault { NoBackupTree, NoVersionFile, EmptyFile };
    for (const Fault fault : {Fault::NoBackupTree, Fault::NoVersionFile, Fault::EmptyFile}) {
        std::filesystem::remove_all(top_ / "root");
        std::filesystem::remove_all(Play());
        if (fault != Fault::NoBackupTree) {
            MakeDir(Back());
        }
        if (fault == Fault::EmptyFile) {
            Write(Back("Version.txt"), "v\n");
        }
        if (fault != Fault::NoBackupTree) {
            Write(Back("03000/a.bin"), "aaa");
        }
        if (fault == Fault::EmptyFile) {
            Write(Back("03000/b.bin"), "");
        }
        GolfDocment::gPlay.SetLangMode(1);
        PopRestore* pop = Open();
        ASSERT_NE(pop, nullptr);
        pop->ButClick_Yes();
        EXPECT_EQ(pop->m_StateNum, PopRestore::kStateResult) << static_cast<int>(fault);
        EXPECT_EQ(Result(pop), "복구할 수 없습니다\n다시 시도하거나 서비스 센터에 문의해 주세요");
        EXPECT_EQ(h_.PlayedClips(), (std::vector<std::string>{kButton, kFailure}));
        EXPECT_FALSE(Exists(Play("03000/a.bin"))) << static_cast<int>(fault);
        // The play tree is made, parents and all, before the backup tree is looked at.
        EXPECT_TRUE(std::filesystem::is_directory(Play("10004"))) << static_cast<int>(fault);
        EXPECT_TRUE(std::filesystem::is_directory(Play("Loading"))) << static_cast<int>(fault);
        pop->ButClick_Close();
        h_.Step();
    }
}

// A pair whose copy never reaches its length is copied once more after 5 s and fails the
// restore after another 5 s; the pairs before it stay copied.
TEST_F(PopRestoreTest, CopyThatNeverCompletesFailsAfterTwoRetryPeriods) {
    Write(Back("Version.txt"), "v\n");
    Write(Back("03000/a.bin"), "aaa");
    MakeDir(Play("03000/a.bin"));  // a folder where the file should go: never copied
    PopRestore* pop = Open();
    ASSERT_NE(pop, nullptr);
    pop->ButClick_Yes();
    h_.Step(1, 0.25f);
    h_.Step(1, 0.25f);  // the version file checks out
    EXPECT_EQ(pop->m_State2_FileCount, 1);
    // The retry timer counts from the frame the pair was started in: 0.25 s + 19 frames.
    h_.Step(19, 0.25f);
    EXPECT_EQ(pop->m_State2_LoopCount, 0);
    h_.Step(1, 0.25f);
    EXPECT_EQ(pop->m_State2_LoopCount, 1);
    h_.Step(20, 0.25f);
    EXPECT_EQ(pop->m_StateNum, PopRestore::kStateCopying);
    h_.Step(1, 0.25f);
    EXPECT_EQ(pop->m_StateNum, PopRestore::kStateResult);
    EXPECT_EQ(Result(pop), "Unable to recover");
    EXPECT_EQ(Read(Play("Version.txt")), "v\n");
}

// Replacing the scenes under an open popup destroys it too, and its flag goes down.
TEST_F(PopRestoreTest, FlagGoesDownWhenTheSceneIsReplaced) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_Restore);
    ASSERT_TRUE(h_.LoadScene("Game_Update4"));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_Restore);
}

}  // namespace
