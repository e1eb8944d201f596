/*
 * Runs the tree comparison popup on real files under a temporary folder and checks the texts,
 * panels and sounds it ends with. A test writes a base tree and a play tree, opens the popup,
 * starts the check through the OK button or its handler, and steps frames until m_Loop drops. The
 * trees have to be in place before OK, and a popup has to be closed before the next one is opened.
 */
#include "shell/PopFileCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"
#include "shell/SceneFirst.h"

namespace {

constexpr const char* kButton = "Button01";

class PopFileCheckTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        SoundManager::CreateService();
        // The base class must have set the storage root first, since these paths are resolved
        // under it. No course folder exists yet, so the base path falls back to the sdcard1 one
        // that Base() spells out.
        SceneFirst::SetupDirectory();
    }
    std::string Base(const std::string& rel = "") const {
        return Device("/storage/sdcard1/CourseData") + (rel.empty() ? "" : "/" + rel);
    }
    std::string Play(const std::string& rel = "") const {
        return Data("CourseData") + (rel.empty() ? "" : "/" + rel);
    }
    PopFileCheck* Open() {
        // A fatal ASSERT cannot stand in a function that returns a value, so a failed load is only
        // recorded here and callers check the pointer for null.
        EXPECT_TRUE(SceneManager::LoadSceneNow("PopFileCheck", LoadSceneMode::Additive));
        h_.Step();
        // Drops whatever opening played, so PlayedClips() later holds just the sounds of the
        // test's own taps.
        h_.ClearSounds();
        GameObject* root = GameObject::Find("POP_FILECHECK");
        return root != nullptr ? root->GetComponent<PopFileCheck>() : nullptr;
    }
    // The order is running text, result text, OK, Exit: {true, false, false, false} while a check
    // runs, {false, true, true, true} before and after it.
    std::vector<bool> Shown() const {
        return {h_.IsShown("POP_FILECHECK/Panel/MsgCap1"),
                h_.IsShown("POP_FILECHECK/Panel/MsgCap2"), h_.IsShown("POP_FILECHECK/Panel/ButOk"),
                h_.IsShown("POP_FILECHECK/Panel/ButExit")};
    }
};

// Identical trees check one file a frame and end with OK and both times; a course folder the
// base tree lacks does not matter. The real-time total runs on over a second check.
TEST_F(PopFileCheckTest, IdenticalTreesCheckOk) {
    for (const std::string& tree : {Base(), Play()}) {
        Write(tree + "/03000/a.bin", "aaa");
        Write(tree + "/03000/b.bin", "bb");
        Write(tree + "/04000/c.bin", "c");
    }
    Write(Play("09999/x.bin"), "only here");
    PopFileCheck* pop = Open();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, true}));

    ASSERT_TRUE(h_.TapWidget("POP_FILECHECK/Panel/ButOk"));  // the release frame is 1/60 s
    EXPECT_EQ(h_.PlayedClips(), std::vector<std::string>{kButton});
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(h_.TextOf("POP_FILECHECK/Panel/MsgCap1"), "FILE : 1 / 3\nTIME : 0.02\nTIME : 0.02");
    h_.Step(1, 0.25f);
    EXPECT_EQ(h_.TextOf("POP_FILECHECK/Panel/MsgCap1"), "FILE : 2 / 3\nTIME : 0.27\nTIME : 0.27");
    h_.Step(1, 0.25f);
    EXPECT_FALSE(pop->m_Loop);
    h_.Step(1, 0.25f);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, true}));
    // Still 0.27 (1/60 + 0.25): the frame that checked the third file ended the loop without
    // adding its own 0.25 s to the printed times.
    EXPECT_EQ(h_.TextOf("POP_FILECHECK/Panel/MsgCap2"), "♥♥  OK! ♥♥ \nTime : 0.27\nTime : 0.27");

    pop->ButtonClick_Ok();
    h_.Step(3, 0.25f);
    EXPECT_FALSE(pop->m_Loop);
    // The first time starts again and counts two of the three frames, 0.50. The second goes on
    // from 0.2667 by 0.75 to 1.0167, printed as 1.02.
    EXPECT_EQ(pop->m_MsgCap2->text(), "♥♥  OK! ♥♥ \nTime : 0.50\nTime : 1.02");
}

TEST_F(PopFileCheckTest, ReportsTheFirstDifference) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> base;  // relative path, bytes
        std::vector<std::pair<std::string, std::string>> play;
        // Tells a missing play tree from an empty one; any entry in play creates the tree by
        // itself.
        bool playTree;
        std::string result;
    };
    const std::string ok = "♥♥  OK! ♥♥ \nTime : 0.00\nTime : 0.00";
    // The order of the popup's tests shows in the data. In "file missing" both folders hold one
    // file, so the counts agree and the name decides; in "empty file" the sizes 0 and 3 differ
    // too, yet the zero size is what gets reported; in "bytes" b.bin has equal lengths, so only
    // its content tells.
    const Case cases[] = {
        {"no play tree", {{"03000/a.bin", "aaa"}}, {}, false, "SD Cade Check!"},
        {"folder missing",
         {{"03000/a.bin", "aaa"}},
         {},
         true,
         "Directory No! \nDirectory Name : 03000"},
        {"file count",
         {{"03000/a.bin", "aaa"}},
         {{"03000/a.bin", "aaa"}, {"03000/b.bin", "b"}},
         true,
         "File Count No ! \nFile Name : 03000"},
        {"file missing",
         {{"03000/a.bin", "aaa"}},
         {{"03000/z.bin", "aaa"}},
         true,
         "File No! \nFile Name : a.bin"},
        {"empty file",
         {{"03000/a.bin", ""}},
         {{"03000/a.bin", "aaa"}},
         true,
         "File Size 0 ! \nFile Name : a.bin"},
        {"size",
         {{"03000/a.bin", "aaa"}},
         {{"03000/a.bin", "aaaa"}},
         true,
         "File Size No !  \nFile Name : a.bin\nFile 1 : 3\nFile 2 : 4\n"},
        {"bytes",
         {{"03000/a.bin", "aaa"}, {"03000/b.bin", "bbb"}},
         {{"03000/a.bin", "aaa"}, {"03000/b.bin", "bxb"}},
         true,
         "File Data No !  \nFile Name : b.bin\n"},
        {"no course folders", {{"Version.txt", "v"}}, {}, true, ok},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(Base());
        std::filesystem::remove_all(Play());
        MakeDir(Base());
        for (const auto& [path, bytes] : c.base) {
            Write(Base(path), bytes);
        }
        if (c.playTree) {
            MakeDir(Play());
        }
        for (const auto& [path, bytes] : c.play) {
            Write(Play(path), bytes);
        }
        PopFileCheck* pop = Open();
        ASSERT_NE(pop, nullptr);
        pop->ButtonClick_Ok();
        // The bound keeps a check that never stops from hanging the test; the expectation after
        // the loop then reports it.
        for (int i = 0; i < 5 && pop->m_Loop; ++i) {
            h_.Step(1, 0.25f);
        }
        EXPECT_FALSE(pop->m_Loop) << c.what;
        EXPECT_EQ(pop->m_MsgCap2->text(), c.result) << c.what;
        pop->ButtonClick_Exit();
        // The handler was called directly, so a frame is stepped for the popup to go before the
        // next case finds one by name.
        h_.Step();
    }
}

TEST_F(PopFileCheckTest, ExitClosesThePopup) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(h_.TapWidget("POP_FILECHECK/Panel/ButExit"));
    EXPECT_EQ(h_.PlayedClips(), std::vector<std::string>{kButton});
    EXPECT_EQ(GameObject::Find("POP_FILECHECK"), nullptr);
    EXPECT_FALSE(SceneManager::IsLoaded("PopFileCheck"));
}

}  // namespace
