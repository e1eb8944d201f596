#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "UpdateFixture.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/UpdateSettings.h"
#include "shell/ActivityBridge.h"
#include "shell/Game_Update.h"
#include "shell/Game_Update3.h"
#include "shell/SceneFirst.h"
#include "shell/ShellLangString.h"

using _GolfLib::_COMPILE_COMPANY;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

namespace {

using Calls = std::vector<std::pair<std::string, std::string>>;

class UpdateChainTest : public ShellTest {
  protected:
    std::string Base(const std::string& rel = "") const {
        return Device("/storage/sdcard1/CourseData") + (rel.empty() ? "" : "/" + rel);
    }
    std::string Play(const std::string& rel = "") const {
        return Data("CourseData") + (rel.empty() ? "" : "/" + rel);
    }
    std::string Back(const std::string& rel = "") const {
        return Device("/storage/sdcard0/sys/config") + (rel.empty() ? "" : "/" + rel);
    }

    // Three trees: the base one newer, with an empty file and a course folder the play tree
    // lacks; the play and backup trees with the two shared course folders.
    void MakeTrees(const std::string& baseVersion, const std::string& playVersion) {
        Write(Base("Version.txt"), baseVersion + "\n");
        Write(Base("03000/a.bin"), "aaa");
        Write(Base("03000/0.bin"), "zero");  // written second, listed first
        Write(Base("03000/empty.bin"), "");
        Write(Base("04000/b.bin"), "bbbb");
        Write(Base("10000/c.bin"), "cc");
        Write(Play("Version.txt"), playVersion + "\n");
        MakeDir(Play("03000"));
        MakeDir(Play("04000"));
        MakeDir(Back("03000"));
        MakeDir(Back("04000"));
        MakeDir(Back("10000"));
    }

    // An activity the update scene will find, answering as a running app of `appVersion`.
    std::shared_ptr<ActivityBridge> InstallActivity(const std::string& appVersion) {
        ActivityBridgeHost::Options options;
        options.appVersion = appVersion;
        options.speaker = [](const SpeechUtterance&, const std::atomic<bool>&) {};
        auto bridge = std::make_shared<ActivityBridge>(std::move(options));
        GolfDocment::m_AndroidJavaObject = bridge;
        return bridge;
    }

    static Game_Update* Controller() {
        GameObject* go = GameObject::Find("Game_Update");
        return go != nullptr ? go->GetComponent<Game_Update>() : nullptr;
    }

    // Every listed course file and both version marks are the base's, and no temporary file
    // is left in a course folder of either tree.
    void ExpectWhole() const {
        for (const std::string& tree : {Play(), Back()}) {
            EXPECT_EQ(Read(tree + "/Version.txt"), Read(Base("Version.txt"))) << tree;
            for (const char* folder : {"03000", "04000"}) {
                for (const auto& entry : std::filesystem::directory_iterator(Base(folder))) {
                    const std::string name = entry.path().filename().string();
                    if (std::filesystem::file_size(entry.path()) > 0) {
                        EXPECT_EQ(Read(tree + "/" + folder + "/" + name), Read(entry.path()))
                            << tree << "/" << folder << "/" << name;
                    }
                }
                for (const auto& entry : std::filesystem::directory_iterator(tree + "/" + folder)) {
                    EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos)
                        << entry.path();
                }
            }
        }
    }

    // A later start of the update chain on the same machine: it runs to its next scene.
    void NextStart() {
        AtomicFile::SetCopyFaultHook({});
        SceneFirst::SetupDirectory();
        ASSERT_TRUE(h_.LoadScene("Game_Update"));
        ASSERT_TRUE(StepUntilLoaded("Game_Update3", 600));
    }

    static std::vector<std::string> Sources(const std::vector<_GolfLib::GolfReturn>& pairs) {
        std::vector<std::string> out;
        for (const auto& p : pairs) {
            out.push_back(p.m_Str1.value_or("?") + " > " + p.m_Str2.value_or("?"));
        }
        return out;
    }
};

// From the first scene to the main menu: the newer course data is copied into the play and
// backup trees (empty files and courses missing from a tree left out), the built-in course
// list is rebuilt and the main menu is reached.
TEST_F(UpdateChainTest, RunsFromTheFirstSceneToTheMainMenu) {
    MakeTrees("2020-05", "2020-04");
    ASSERT_TRUE(h_.LoadScene("SceneFirst"));
    ASSERT_TRUE(StepUntilLoaded("GameSelect01", 300));

    for (const std::string& tree : {Play(), Back()}) {
        EXPECT_EQ(Read(tree + "/Version.txt"), "2020-05\n") << tree;
        EXPECT_EQ(Read(tree + "/03000/a.bin"), "aaa") << tree;
        EXPECT_EQ(Read(tree + "/03000/0.bin"), "zero") << tree;
        EXPECT_EQ(Read(tree + "/04000/b.bin"), "bbbb") << tree;
        EXPECT_FALSE(Exists(tree + "/03000/empty.bin")) << tree;
    }
    EXPECT_FALSE(Exists(Play("10000")));
    EXPECT_FALSE(Exists(Back("10000/c.bin")));

    EXPECT_EQ(GolfDocment::gCourse.m_Version, "2020-05");
    const auto& courses = GolfDocment::gCourse.m_CourseData_List;
    ASSERT_EQ(courses.size(), 5u);
    EXPECT_EQ(courses[4].GetIndex(), 11000);
    int par = 0;
    for (const auto& hole : courses[4].m_HoleList) {
        par += hole.m_Hole_Par;
    }
    EXPECT_EQ(courses[4].m_HoleList.size(), 18u);
    EXPECT_EQ(par, 72);
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode, _VIEW_MODE::SELECT);
    EXPECT_TRUE(GolfDocment::m_SenInfo.m_MainSenser_LoopUse);
    // The activity was obtained, but there was no package to ask about.
    ASSERT_NE(GolfDocment::m_AndroidJavaObject, nullptr);
    EXPECT_TRUE(GolfDocment::m_AndroidJavaObject->calls().empty());
}

// Each pair is copied, then checked after more than 0.2 s; only a length match in both trees
// moves on. The version marks come last.
TEST_F(UpdateChainTest, EachCopyIsCheckedBeforeTheNext) {
    MakeTrees("2020-05", "2020-04");
    SceneFirst::SetupDirectory();
    ASSERT_TRUE(h_.LoadScene("Game_Update"));
    h_.Step(1, 0.1f);
    Game_Update* update = Controller();
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(Sources(update->m_Course_FileList1),
              (std::vector<std::string>{Base("03000/0.bin") + " > " + Play("03000/0.bin"),
                                        Base("03000/a.bin") + " > " + Play("03000/a.bin"),
                                        Base("04000/b.bin") + " > " + Play("04000/b.bin"),
                                        Base("Version.txt") + " > " + Play("Version.txt")}));
    EXPECT_EQ(Sources(update->m_Course_FileList2),
              (std::vector<std::string>{Base("03000/0.bin") + " > " + Back("03000/0.bin"),
                                        Base("03000/a.bin") + " > " + Back("03000/a.bin"),
                                        Base("04000/b.bin") + " > " + Back("04000/b.bin"),
                                        Base("Version.txt") + " > " + Back("Version.txt")}));
    const std::pair<const char*, std::string> shown[] = {{"0 / 4", Base("03000/0.bin")},
                                                         {"1 / 4", Base("03000/a.bin")},
                                                         {"2 / 4", Base("04000/b.bin")},
                                                         {"3 / 4", Base("Version.txt")}};
    for (const auto& [count, name] : shown) {
        EXPECT_EQ(h_.TextOf("Game_Update/BackImg/CopyFile/Count"), count);
        EXPECT_EQ(h_.TextOf("Game_Update/BackImg/CopyFile/Name"), name);
        h_.Step(2, 0.1f);  // 0.2 s: not yet checked
        EXPECT_EQ(h_.TextOf("Game_Update/BackImg/CopyFile/Count"), count);
        h_.Step(1, 0.1f);
    }
    // The last check finished the copy and asked for the next scene.
    EXPECT_TRUE(SceneManager::IsLoaded("Game_Update3"));
}

// A copy is due when the base is newer than the play tree, or as new as it and newer than the
// backup tree (an update cut short between the two marks); a tree without a mark is older.
TEST_F(UpdateChainTest, CopiesOnlyForANewerBaseVersion) {
    struct Case {
        const char* base;  // Version.txt content; nullptr: no file
        const char* play;
        const char* back;
        bool copy;
    };
    const Case cases[] = {
        {"2020-05\n", "2020-04\n", "2020-05\n", true},
        {"2020-04\n", "2020-05\n", "2020-04\n", false},
        {"2020-05\n", "2020-05\n", "2020-05\n", false},
        {"1.0.10\n", "1.0.9\n", "1.0.10\n", true},
        {"2020-05\n", nullptr, "2020-05\n", true},
        {nullptr, "2020-04\n", "2020-04\n", false},
        {"", nullptr, nullptr, false},
        {"2020-05\n", "", "2020-05\n", true},
        {"2020-05\n", "2020-05\n", "2020-04\n", true},
        {"2020-05\n", "2020-05\n", "2020-06\n", false},
        {"2020-04\n", "2020-05\n", nullptr, false},  // never over a newer play tree
        {"2020-05\n", "2020-05\n", nullptr, true},
    };
    SceneFirst::SetupDirectory();
    MakeDir(Play());
    MakeDir(Back());
    GameObject* go = GameObject::Create("Probe");
    auto* update = go->AddComponent<Game_Update>();
    for (const Case& c : cases) {
        const std::pair<std::string, const char*> files[] = {{Base("Version.txt"), c.base},
                                                             {Play("Version.txt"), c.play},
                                                             {Back("Version.txt"), c.back}};
        for (const auto& [path, text] : files) {
            std::filesystem::remove(path);
            if (text != nullptr) {
                Write(path, text);
            }
        }
        update->Course_Init();
        EXPECT_EQ(update->m_Course_FileCopy, c.copy)
            << (c.base ? c.base : "none") << " over " << (c.play ? c.play : "none") << " and "
            << (c.back ? c.back : "none");
        // The version file is listed whenever there is one to copy.
        EXPECT_EQ(update->m_Course_FileList1.size(), c.copy ? 1u : 0u);
    }
    // Any tree missing: nothing is listed, even when a copy is due.
    std::filesystem::remove_all(Back());
    update->Course_Init();
    EXPECT_TRUE(update->m_Course_FileCopy);
    EXPECT_TRUE(update->m_Course_FileList1.empty());
}

// The process ends before each copy in turn (the play and backup copies of every file, the
// version marks last): whatever the point, the next start ends with both trees whole.
TEST_F(UpdateChainTest, AnUpdateCutShortAfterAnyFileIsWholeAfterTheNextStart) {
    constexpr int kCopies = 8;  // four pairs, two trees each
    for (int end = 0; end <= kCopies; ++end) {
        SCOPED_TRACE(end);
        std::filesystem::remove_all(Base());
        std::filesystem::remove_all(Play());
        std::filesystem::remove_all(Back());
        MakeTrees("2020-05", "2020-04");
        Write(Play("03000/a.bin"), "old");
        Write(Back("Version.txt"), "2020-04\n");
        int started = 0;
        bool ended = false;
        AtomicFile::SetCopyFaultHook([&](const std::string&, std::int64_t copied) {
            if (copied == 0 && started++ == end) {
                ended = true;
            }
            return ended;
        });
        SceneFirst::SetupDirectory();
        ASSERT_TRUE(h_.LoadScene("Game_Update"));
        for (int frame = 0; frame < 600 && !ended && !SceneManager::IsLoaded("Game_Update3");
             ++frame) {
            h_.Step(1, 0.1f);
        }
        EXPECT_EQ(ended, end < kCopies);
        if (ended) {
            // Cut short: no tree claims the new version unless all of it is in place.
            for (const std::string& tree : {Play(), Back()}) {
                if (Read(tree + "/Version.txt") == "2020-05\n") {
                    EXPECT_EQ(Read(tree + "/03000/a.bin"), "aaa") << tree;
                    EXPECT_EQ(Read(tree + "/04000/b.bin"), "bbbb") << tree;
                }
            }
        }
        NextStart();
        ExpectWhole();
    }
}

// A process killed in the middle of a large copy leaves the old file under the target's name,
// never a short one, and the next start ends with both trees whole.
TEST_F(UpdateChainTest, AKillDuringALargeCopyIsWholeAfterTheNextStart) {
    MakeTrees("2020-05", "2020-04");
    const std::string large(40 * AtomicFile::kChunkSize + 5, 'L');
    Write(Base("03000/a.bin"), large);
    Write(Play("03000/a.bin"), "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child is the first run: it stops itself half-way through the large copy.
        AtomicFile::SetCopyFaultHook([](const std::string& to, std::int64_t copied) {
            if (to.ends_with("a.bin") &&
                copied >= static_cast<std::int64_t>(20 * AtomicFile::kChunkSize)) {
                ::raise(SIGSTOP);
            }
            return false;
        });
        SceneFirst::SetupDirectory();
        h_.LoadScene("Game_Update");
        for (int frame = 0; frame < 600; ++frame) {
            h_.Step(1, 0.1f);
        }
        ::_exit(3);  // never reached while the copy stops
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Read(Play("03000/a.bin")), "old");
    EXPECT_EQ(Read(Play("Version.txt")), "2020-04\n");
    NextStart();
    ExpectWhole();
    EXPECT_EQ(Read(Play("03000/a.bin")), large);
}

// A copy whose destination never reaches the source's length is made once more after 5 s,
// fails after another 5 s, is reported, and the chain goes on; nothing lands outside the play
// tree although one of its course folders leads out of it.
TEST_F(UpdateChainTest, CopyThatNeverCompletesTimesOut) {
    Write(Base("Version.txt"), "2020-05\n");
    Write(Base("04000/x.bin"), "xxxx");
    MakeDir(Play());
    MakeDir(Outside(""));
    std::filesystem::create_directory_symlink(Outside(""), Play("04000"));
    MakeDir(Back("04000"));
    SceneFirst::SetupDirectory();
    ASSERT_TRUE(h_.LoadScene("Game_Update"));

    h_.Step(21, 0.25f);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->m_Course_LoopCount, 0);
    h_.Step(1, 0.25f);
    EXPECT_EQ(Controller()->m_Course_LoopCount, 1);  // copied again
    h_.Step(20, 0.25f);
    EXPECT_EQ(Controller()->m_State, Game_Update::kState_Copying);
    h_.Step(1, 0.25f);
    EXPECT_EQ(Controller()->m_State, Game_Update::kState_CopyFailed);
    EXPECT_EQ(h_.TextOf("Game_Update/BackImg/CopyFile/Name"), ShellLangString::FileError(0));
    EXPECT_TRUE(std::filesystem::is_empty(Outside("")));
    EXPECT_EQ(Read(Back("04000/x.bin")), "xxxx");
    // The play tree does not claim the new version, so the next start copies again.
    EXPECT_FALSE(Exists(Play("Version.txt")));

    h_.Step(12, 0.25f);  // the failure shows for 3 s
    EXPECT_TRUE(SceneManager::IsLoaded("Game_Update"));
    h_.Step(1, 0.25f);
    EXPECT_TRUE(SceneManager::IsLoaded("Game_Update3"));
}

TEST_F(UpdateChainTest, OffersTheFirstPackageFoundToTheActivity) {
    struct Case {
        std::vector<std::string> packages;
        _COMPILE_COMPANY company;
        std::string offered;  // "" when none
    };
    const Case cases[] = {
        {{"/storage/usbdisk3/Tovarix.apk", "/storage/usbdisk2/Tovarix.apk"},
         _COMPILE_COMPANY::BRELLIN,
         "/storage/usbdisk2/Tovarix.apk"},
        {{"/storage/usbdisk4/Tovarix.apk", "/storage/sdcard1/Tovarix.apk"},
         _COMPILE_COMPANY::BRELLIN,
         "/storage/sdcard1/Tovarix.apk"},
        {{"/storage/sdcard1/Tovarix.apk", "/storage/usbdisk1/Quenzel.apk"},
         _COMPILE_COMPANY::TAVIK,
         "/storage/usbdisk1/Quenzel.apk"},
        {{"/storage/sdcard1/Quenzel.apk"}, _COMPILE_COMPANY::BRELLIN, ""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(top_ / "root");
        for (const std::string& p : c.packages) {
            Write(Device(p), PackageBytes("1.0.1", "new"));
        }
        GolfDocment::gCompile.m_Compile_Company = c.company;
        auto bridge = InstallActivity("1.0.1");
        ASSERT_TRUE(h_.LoadScene("Game_Update"));
        h_.Step();
        if (c.offered.empty()) {
            // Straight on to the (empty) course copy and the next scene.
            EXPECT_TRUE(bridge->calls().empty());
            EXPECT_TRUE(SceneManager::IsLoaded("Game_Update3"));
            continue;
        }
        Game_Update* update = Controller();
        ASSERT_NE(update, nullptr);
        EXPECT_TRUE(update->m_Version_File);
        EXPECT_EQ(update->m_Version_FileName, Device(c.offered));
        EXPECT_EQ(bridge->calls(), (Calls{{"VersionCode", Device(c.offered)}}));
        EXPECT_EQ(update->m_State, Game_Update::kState_VersionWait);
        h_.Step();  // the answers: the same version, so no install
        EXPECT_EQ(bridge->calls().size(), 1u);
        EXPECT_TRUE(SceneManager::IsLoaded("Game_Update3"));
    }
}

// Without an activity (the development host) every bridge call is skipped and the chain goes
// straight to the course copy.
TEST_F(UpdateChainTest, DevelopmentHostSkipsThePackage) {
    PlatformInfo::SetKind(PlatformKind::DevelopmentHost);
    Write(Device("/storage/sdcard1/Tovarix.apk"), PackageBytes("9.9", "new"));
    ASSERT_TRUE(h_.LoadScene("Game_Update"));
    h_.Step();
    EXPECT_EQ(GolfDocment::m_AndroidJavaObject, nullptr);
    EXPECT_FALSE(ActivityBridge::CallActivity("VersionCode", "x"));
    EXPECT_FALSE(ActivityBridge::Speak("US", "hello"));
    EXPECT_TRUE(SceneManager::IsLoaded("Game_Update3"));
}

// A newer package signed with the key of the settings is installed, and the chain stops there
// (the app is asked to quit, so the new version starts next time).
TEST_F(UpdateChainTest, InstallsANewerSignedPackage) {
    const TestSigningKey key = TestSigningKey::Make();
    const std::string target = Data("bin/tovarix");
    Write(target, "old program");
    Write(Data("UpdateSettings.txt"), UpdateSettingsText(key, target));
    const std::string package = Device("/storage/sdcard1/Tovarix.apk");
    const std::string bytes = PackageBytes("1.0.10", "new program");
    Write(package, bytes);
    Write(package + ".sig", Base64::Encode(key.Sign(bytes)));
    auto bridge = InstallActivity("1.0.9");

    ASSERT_TRUE(h_.LoadScene("Game_Update"));
    h_.Step(2);
    EXPECT_EQ(bridge->calls(), (Calls{{"VersionCode", package}, {"InstalledUpdate", package}}));
    EXPECT_EQ(Read(target), "new program");
    EXPECT_TRUE((std::filesystem::status(target).permissions() &
                 std::filesystem::perms::owner_exec) != std::filesystem::perms::none);
    EXPECT_TRUE(PlatformInfo::QuitRequested());
    h_.Step(30);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->m_State, Game_Update::kState_Install);
}

// Anything short of a newer package with a good signature under the set key installs nothing,
// and the chain goes on with the course data.
TEST_F(UpdateChainTest, NeverInstallsAnUnverifiedPackage) {
    enum class Fault { NoKey, OtherKey, Tampered, NoSignature, Older, NotAPackage };
    struct Case {
        Fault fault;
        bool installAsked;
    };
    const Case cases[] = {
        {Fault::NoKey, true},       {Fault::OtherKey, true}, {Fault::Tampered, true},
        {Fault::NoSignature, true}, {Fault::Older, false},   {Fault::NotAPackage, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(top_ / "root");
        std::filesystem::remove_all(top_ / "data");
        PlatformInfo::Reset();
        const TestSigningKey key = TestSigningKey::Make();
        const TestSigningKey other = TestSigningKey::Make();
        const std::string target = Data("bin/tovarix");
        Write(target, "old program");
        if (c.fault != Fault::NoKey) {
            Write(Data("UpdateSettings.txt"), UpdateSettingsText(key, target));
        }
        const std::string package = Device("/storage/usbdisk1/Tovarix.apk");
        const std::string bytes =
            c.fault == Fault::NotAPackage
                ? std::string("just bytes")
                : PackageBytes(c.fault == Fault::Older ? "1.0.8" : "1.0.10", "new program");
        Write(package, c.fault == Fault::Tampered ? bytes + "!" : bytes);
        if (c.fault != Fault::NoSignature) {
            Write(package + ".sig",
                  Base64::Encode((c.fault == Fault::OtherKey ? other : key).Sign(bytes)));
        }
        auto bridge = InstallActivity("1.0.9");
        ASSERT_TRUE(h_.LoadScene("Game_Update"));
        h_.Step(3);
        const std::size_t calls = c.installAsked ? 2u : 1u;
        EXPECT_EQ(bridge->calls().size(), calls) << static_cast<int>(c.fault);
        EXPECT_EQ(Read(target), "old program") << static_cast<int>(c.fault);
        EXPECT_FALSE(PlatformInfo::QuitRequested()) << static_cast<int>(c.fault);
        EXPECT_TRUE(SceneManager::IsLoaded("Game_Update3") ||
                    SceneManager::IsLoaded("Game_Update4"))
            << static_cast<int>(c.fault);
    }
}

// Answers that come after the 10 s wait still ask for the install, but the time-out moves the
// chain on to the course copy in that same frame.
TEST_F(UpdateChainTest, LateVersionAnswersStillLeadToTheCourseCopy) {
    SceneManager::Unregister(Game_Update::kNextScene);  // keep the controller in view
    auto bridge = InstallActivity("1.0.9");
    GameObject* go = GameObject::Create("Game_Update");
    auto* update = go->AddComponent<Game_Update>();
    h_.Step(1, 0.25f);
    update->m_State = Game_Update::kState_VersionWait;
    update->m_Version_FileName = "/tmp/none.apk";

    h_.Step(40, 0.25f);  // exactly 10 s
    EXPECT_EQ(update->m_State, Game_Update::kState_VersionWait);
    go->SendMessage("Version_NameStr1", "1.0.9");
    go->SendMessage("Version_NameStr2", "1.0.10");
    h_.Step(1, 0.25f);
    EXPECT_EQ(bridge->calls(), (Calls{{"InstalledUpdate", "/tmp/none.apk"}}));
    // On to the course copy, found empty, and the next scene asked for, all in that frame.
    EXPECT_EQ(update->m_State, Game_Update::kState_NextScene);
}

// The copy states of the second scene, entered only with a filled list: a pair that never
// copies shows the file error, and the box's button leads on to the course list.
TEST_F(UpdateChainTest, SecondSceneReportsAFileThatNeverCopies) {
    SceneManager::Unregister(Game_Update3::kNextScene);
    SceneFirst::SetupDirectory();
    ASSERT_TRUE(h_.LoadScene("Game_Update3"));
    h_.Step(1, 0.25f);
    auto* update3 = GameObject::Find("Game_Update3")->GetComponent<Game_Update3>();
    EXPECT_EQ(update3->m_State, 5);
    EXPECT_FALSE(h_.IsShown("Game_Update3/MsgBox"));
    EXPECT_EQ(GolfDocment::gCourse.m_CourseData_List.size(), 5u);

    _GolfLib::GolfReturn pair;
    pair.m_Str1 = Data("source.bin");
    pair.m_Str2 = Outside("copy.bin");  // outside both trees: never written
    Write(*pair.m_Str1, "abc");
    update3->m_CourseFile_List = {pair};
    update3->m_State = 1;
    h_.Step(1, 0.25f);
    EXPECT_EQ(update3->m_State, 2);
    h_.Step(41, 0.25f);  // a retry period ends on the frame its timer passes 5 s: 21 frames
    EXPECT_EQ(update3->m_State, 2);
    EXPECT_EQ(update3->m_CourseFile_LoopCount, 1);
    h_.Step(1, 0.25f);
    EXPECT_EQ(update3->m_State, -1);
    EXPECT_TRUE(h_.IsShown("Game_Update3/MsgBox"));
    EXPECT_EQ(h_.TextOf("Game_Update3/MsgBox/CapText"), ShellLangString::FileError(0));
    EXPECT_EQ(h_.TextOf("Game_Update3/MsgBox/Button/Text"), "OK");
    EXPECT_FALSE(Exists(Outside("copy.bin")));

    ASSERT_TRUE(h_.TapWidget("Game_Update3/MsgBox/Button"));
    EXPECT_FALSE(h_.IsShown("Game_Update3/MsgBox"));
    EXPECT_EQ(update3->m_State, 3);
    h_.Step(5, 0.25f);  // more than 1 s
    EXPECT_EQ(update3->m_State, 5);
}

}  // namespace
