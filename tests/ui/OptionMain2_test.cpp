/*
 * Exercises the settings screen with its information, sound and video pages, from the clicks down
 * to the option file and the camera. The help, camera, size and video buttons change the options
 * and save them at once, while captions follow in the next frame, so the tests step the harness
 * before reading texts. The language is the exception: the information page holds it, and it is
 * committed when the screen closes. What the video page corrects by itself, such as a size the
 * memory does not allow, stays in memory and is not written.
 */
#include "ui/OptionMain2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/camera/WebCamTexture.h"
#include "platform/engine/Transform.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "sensor/PopMsgSafety2.h"
#include "ui/OptionMain2_View0.h"
#include "ui/OptionMain2_View1.h"
#include "ui/OptionMain2_View3.h"

namespace ui_test {
namespace {

using _GolfLib::_LANG_MODE;

class OptionMain2Test : public UiTest {
  protected:
    // Sounds are cleared so that a test hears only its own clicks. The result can be null, so
    // callers check it before use.
    OptionMain2* OpenScreen() {
        OptionMain2* screen = Open<OptionMain2>(OptionMain2::kSceneName);
        m_Harness->Step();  // the information page starts in the frame after it was shown
        m_Harness->ClearSounds();
        return screen;
    }
    template <class View>
    View* Page(OptionMain2* screen, int tab) {
        // A page first starts in the frame after it is shown, so the step is needed before its
        // captions, sliders or images are read. Sounds from the switch are dropped.
        screen->Tab_Select(tab);
        m_Harness->Step();
        m_Harness->ClearSounds();
        return screen->m_View_Mesh[tab]->GetComponent<View>();
    }
    // The option file holds exactly what the options hold in memory.
    void ExpectOptionsSaved() const {
        // Both sides are complete texts, so a wrong value in any saved option fails, not just in
        // the one a test changed.
        EXPECT_EQ(ReadData("Option.txt"), GolfDocment::gOption.FileSaveText());
    }
    // Three synthetic cameras set up the way the video keeper does when the app starts.
    void UseCameras(int memoryMB) {
        m_Harness->UseSyntheticCamera(3);
        // The memory size must be set before the setup runs: after 1024 here m_MemoryType is 1,
        // and the video page then offers only the small size.
        PlatformInfo::SetSystemMemoryMB(memoryMB);
        GolfDocment::gWebVideo.WebCam_Setup(GolfDocment::gOption);
    }
};

TEST_F(OptionMain2Test, TitleTabsAndTheFirstPageAtTheStart) {
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::KOREA;
    OptionMain2* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_PopOpiton_Main2);
    EXPECT_EQ(screen->m_Title_Cap->text(), "옵션");
    const std::vector<std::string> tabs{"정보", "사운드", "센서", "동영상"};
    for (int i = 0; i < OptionMain2::kTabCount; ++i) {
        EXPECT_EQ(screen->m_Tab_Cap[i]->text(), tabs[i]);
        EXPECT_EQ(screen->m_View_Mesh[i]->activeSelf(), i == 0);
    }
    EXPECT_EQ(screen->m_Tab_Select->transform()->position(),
              screen->m_Tab_Mesh[0]->transform()->position());
    const auto* info = screen->m_View_Mesh[0]->GetComponent<OptionMain2_View0>();
    EXPECT_EQ(info->m_VersionCap[0]->text(), "버전");
    EXPECT_EQ(info->m_VersionCap[1]->text(), std::string(PlatformInfo::AppVersion()));
    EXPECT_EQ(info->m_LanguageCap[1]->text(), "한글");
    EXPECT_EQ(info->m_HelpTextCap[0]->text(), "도움말");
    EXPECT_EQ(info->m_HelpTextCap[1]->text(), "ON");
}

TEST_F(OptionMain2Test, ATabButtonClicksShowsItsPageAloneAndMovesTheHighlight) {
    OptionMain2* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    const auto* video = screen->m_View_Mesh[3]->GetComponent<OptionMain2_View3>();
    EXPECT_EQ(video->m_Active[0]->text(), "");  // not started before it is first shown
    screen->ButClick_TabSelect(3);
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    // No frame has run since the click, so the pages and the highlight change within the click
    // itself; only the caption below needs the next frame.
    for (int i = 0; i < OptionMain2::kTabCount; ++i) {
        EXPECT_EQ(screen->m_View_Mesh[i]->activeSelf(), i == 3);
    }
    EXPECT_EQ(screen->m_Tab_Select->transform()->position(),
              screen->m_Tab_Mesh[3]->transform()->position());
    m_Harness->Step();
    EXPECT_EQ(video->m_Active[0]->text(), "Video");
}

TEST_F(OptionMain2Test, LanguageStepsWrapOverTheFiveLanguagesAndNameThem) {
    struct Case {
        int start;
        int step;
        int want;
    };
    // Inside the range the step wraps: 4 + 1 gives 0 and 0 - 1 gives 4. Starting outside it, as
    // from 7 or -2, gives 0. Steps other than 1 and -1 leave the language as it is: 2 with step 2
    // stays 2.
    const Case cases[] = {
        {0, 1, 1}, {3, 1, 4},  {4, 1, 0},  {0, -1, 4}, {1, -1, 0},
        {7, 1, 0}, {7, -1, 0}, {-2, 1, 0}, {2, 2, 2},  {2, 0, 2},
    };
    OptionMain2* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* info = screen->m_View_Mesh[0]->GetComponent<OptionMain2_View0>();
    for (const Case& c : cases) {
        m_Harness->ClearSounds();
        info->m_LanguageSel = static_cast<_LANG_MODE>(c.start);
        info->ButClick_Language(c.step);
        EXPECT_EQ(static_cast<int>(info->m_LanguageSel), c.want) << c.start << " " << c.step;
        EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    }
    const std::vector<std::pair<int, std::string>> names{
        {0, "English"},       {1, "한글"},          {2, "日本語"},
        {3, "中文 [ 简体 ]"}, {4, "中文 [ 簡體 ]"}, {7, "English"},
    };
    for (const auto& [lang, name] : names) {
        info->m_LanguageSel = static_cast<_LANG_MODE>(lang);
        m_Harness->Step();
        EXPECT_EQ(info->m_LanguageCap[1]->text(), name) << lang;
    }
    // After all those steps the play state still has its old language and no file exists, since
    // this screen was never closed.
    EXPECT_EQ(GolfDocment::gPlay.m_LangMode, _LANG_MODE::ENGLISH);
    EXPECT_FALSE(DataExists("LangMode.txt"));
}

TEST_F(OptionMain2Test, TheLanguageIsCommittedOnlyByClosingAndOnlyWhenItDiffers) {
    struct Case {
        const char* what;
        std::vector<int> steps;
        bool senPlay;  // closed with the sensor-play button, else with exit
        bool changed;
    };
    // Korean is 1, so one step forward gives 2, written to the file as a line of its own. Steps 1
    // and -1 end at 1 again, which counts as no change: no flag, no file.
    const Case cases[] = {
        {"Korean to Japanese, exit", {1}, false, true},
        {"away and back, exit", {1, -1}, false, false},
        {"Korean to Japanese, sensor play", {1}, true, true},
        {"away and back, sensor play", {-1, 1}, true, false},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the file, language and flag of the last one are put back
        // first; a file left from the first case would fail the second.
        std::filesystem::remove(m_Data / "LangMode.txt");
        GolfDocment::gPlay.m_LangMode = _LANG_MODE::KOREA;
        GolfDocment::gPlay.m_LangChange = false;
        OptionMain2* screen = OpenScreen();
        ASSERT_NE(screen, nullptr) << c.what;
        auto* info = screen->m_View_Mesh[0]->GetComponent<OptionMain2_View0>();
        for (int step : c.steps) {
            info->ButClick_Language(step);
        }
        m_Harness->Step();
        // The screen keeps the interface language until it closes.
        EXPECT_EQ(GolfDocment::gPlay.m_LangMode, _LANG_MODE::KOREA) << c.what;
        EXPECT_EQ(screen->m_Title_Cap->text(), "옵션") << c.what;
        if (c.senPlay) {
            screen->ButClick_SenPlay();
        } else {
            screen->ButClick_Exit();
        }
        // Read before the next step, so the commit must happen inside the closing call. Whether
        // the scene is gone is checked only after a frame has run.
        EXPECT_EQ(GolfDocment::gPlay.m_LangChange, c.changed) << c.what;
        EXPECT_EQ(DataExists("LangMode.txt"), c.changed) << c.what;
        if (c.changed) {
            EXPECT_EQ(GolfDocment::gPlay.m_LangMode, _LANG_MODE::JAPAN) << c.what;
            EXPECT_EQ(ReadData("LangMode.txt"), "2\n") << c.what;
        }
        m_Harness->Step();
        EXPECT_FALSE(SceneManager::IsLoaded(OptionMain2::kSceneName)) << c.what;
        EXPECT_EQ(GameObject::Find(OptionMain2::kSceneName), nullptr) << c.what;
        EXPECT_FALSE(GolfDocment::gViewDlg.m_PopOpiton_Main2) << c.what;
        EXPECT_EQ(SceneManager::IsLoaded(PopMsgSafety2::kSceneName), c.senPlay) << c.what;
        if (c.senPlay) {
            // Otherwise the popup would still be loaded in the next case, which could then pass
            // without opening it.
            SceneManager::UnloadScene(PopMsgSafety2::kSceneName);
            m_Harness->Step();
        }
    }
}

TEST_F(OptionMain2Test, TheHelpSwitchIsSavedAndReadsInTheInterfaceLanguage) {
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::CHINA;
    OptionMain2* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* info = screen->m_View_Mesh[0]->GetComponent<OptionMain2_View0>();
    EXPECT_EQ(info->m_HelpTextCap[1]->text(), "开");
    info->ButClick_HelpText();
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    EXPECT_FALSE(GolfDocment::gOption.m_HelpText1);
    ExpectOptionsSaved();
    m_Harness->Step();
    EXPECT_EQ(info->m_HelpTextCap[1]->text(), "关 ");
    info->ButClick_HelpText();
    EXPECT_TRUE(GolfDocment::gOption.m_HelpText1);
    ExpectOptionsSaved();
}

TEST_F(OptionMain2Test, SlidersStoreSaveAndApplyEveryWholeLevel) {
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    // 0.3 matches none of the levels used below, so the voice source would betray any slider that
    // touched it.
    sound->m_AudioSourceVoice->setVolume(0.3f);
    OptionMain2* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* page = Page<OptionMain2_View1>(screen, 1);
    EXPECT_EQ(page->m_BackCap->text(), "Background Sound");
    EXPECT_EQ(page->m_EffectCap->text(), "Effect");
    EXPECT_FLOAT_EQ(page->m_BackSlider->value(), 5.0f);
    EXPECT_FLOAT_EQ(page->m_EffectSlider->value(), 5.0f);
    EXPECT_FALSE(DataExists("Option.txt"));  // taking the levels changes nothing

    for (int level : {6, 7}) {
        page->m_BackSlider->setValue(static_cast<float>(level));
        m_Harness->Step();
        EXPECT_EQ(GolfDocment::gOption.m_Sound_Back, level);
        ExpectOptionsSaved();
    }
    // The volume is a tenth of the level: 7 gives 0.7.
    EXPECT_FLOAT_EQ(sound->m_AudioSourceBack->volume(), 0.7f);
    EXPECT_FLOAT_EQ(sound->m_AudioSourceVoice->volume(), 0.3f);

    page->m_EffectSlider->setValue(2.0f);
    m_Harness->Step();
    EXPECT_EQ(GolfDocment::gOption.m_Sound_Effect, 2);
    ExpectOptionsSaved();
    // One effect level drives three sources, each at 2 / 10 = 0.2, while the background keeps its
    // 0.7.
    for (const Handle<AudioSource>* source :
         {&sound->m_AudioSourceEffect, &sound->m_AudioSourceParticle,
          &sound->m_AudioSourceMusical}) {
        EXPECT_FLOAT_EQ((*source)->volume(), 0.2f);
    }
    EXPECT_FLOAT_EQ(sound->m_AudioSourceBack->volume(), 0.7f);
    EXPECT_FLOAT_EQ(sound->m_AudioSourceVoice->volume(), 0.3f);
}

TEST_F(OptionMain2Test, CameraStepsWrapOverTheDevicesAndRestartTheCamera) {
    UseCameras(4000);
    GolfDocment::gOption.m_Video_Active = true;
    OptionMain2* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* page = Page<OptionMain2_View3>(screen, 3);
    // This pointer is kept across the camera changes below, so the test relies on one
    // WebCamTexture being switched between devices and not replaced.
    WebCamTexture* camera = GolfDocment::gWebVideo.m_WebCamTexture.get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->deviceName(), SyntheticCamera::DeviceName(0));
    EXPECT_TRUE(camera->isPlaying());
    EXPECT_EQ(page->m_ViewImg->texture(), camera->texture());
    EXPECT_EQ(page->m_CamNum[1]->text(), "1 / 3");

    struct Case {
        int step;
        int want;
        const char* shown;
    };
    // From camera 0 a step of -1 wraps to index 2, the last of three. The caption counts from one,
    // so index 2 reads as 3 / 3.
    for (const Case& c : {Case{-1, 2, "3 / 3"}, Case{1, 0, "1 / 3"}, Case{1, 1, "2 / 3"}}) {
        m_Harness->ClearSounds();
        page->ButClick_CamNum(c.step);
        EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
        EXPECT_EQ(GolfDocment::gOption.m_Video_CamNum, c.want);
        ExpectOptionsSaved();
        EXPECT_EQ(camera->deviceName(), SyntheticCamera::DeviceName(c.want));
        EXPECT_TRUE(camera->isPlaying());
        m_Harness->Step();
        EXPECT_EQ(page->m_CamNum[1]->text(), c.shown);
    }
}

TEST_F(OptionMain2Test, TheSavedCameraIsPlayedWhenThePageStarts) {
    UseCameras(4000);
    // Chosen after UseCameras, so the setup did not see it. With the camera stopped too, device 2
    // can be playing only because the page started it.
    GolfDocment::gOption.m_Video_CamNum = 2;
    GolfDocment::gWebVideo.m_WebCamTexture->Stop();
    OptionMain2* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    Page<OptionMain2_View3>(screen, 3);
    const WebCamTexture* camera = GolfDocment::gWebVideo.m_WebCamTexture.get();
    EXPECT_EQ(camera->deviceName(), SyntheticCamera::DeviceName(2));
    EXPECT_TRUE(camera->isPlaying());
}

TEST_F(OptionMain2Test, SizeStepsWrapAndGiveTheRingAndTheCameraThatSize) {
    UseCameras(4000);
    GolfDocment::gOption.m_Video_Active = true;
    // Starts at the large size: with two sizes, +1 and -1 both switch to the other, as 1 + 1 wraps
    // to 0 and 0 - 1 to 1.
    GolfDocment::gOption.m_Video_SizeType = 1;
    OptionMain2* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* page = Page<OptionMain2_View3>(screen, 3);
    EXPECT_TRUE(page->m_ViewSizeBut[0]->activeSelf());
    EXPECT_TRUE(page->m_ViewSizeBut[1]->activeSelf());
    EXPECT_EQ(page->m_ViewSize[1]->text(), "High");
    WebCamTexture* camera = GolfDocment::gWebVideo.m_WebCamTexture.get();
    ASSERT_NE(camera, nullptr);

    struct Case {
        int step;
        int want;
        int width;
        int height;
        const char* shown;
    };
    for (const Case& c : {Case{1, 0, 320, 240, "Low"}, Case{-1, 1, 640, 480, "High"},
                          Case{-1, 0, 320, 240, "Low"}}) {
        page->ButClick_ViewSize(c.step);
        EXPECT_EQ(GolfDocment::gOption.m_Video_SizeType, c.want);
        ExpectOptionsSaved();
        // The requested size changes at once; the camera's real width and height are read at the
        // end, after a few frames.
        EXPECT_EQ(camera->requestedWidth(), c.width);
        EXPECT_EQ(camera->requestedHeight(), c.height);
        EXPECT_TRUE(camera->isPlaying());
        // Each capture texture must have the new size as soon as the click returns. ASSERT stops
        // at the first mismatch and spares a message for each further texture.
        for (const auto& image : GolfDocment::gWebVideo.m_Capture_Data) {
            ASSERT_NE(image.m_Texture, nullptr);
            ASSERT_EQ(image.m_Texture->width(), c.width);
            ASSERT_EQ(image.m_Texture->height(), c.height);
        }
        m_Harness->Step();
        EXPECT_EQ(page->m_ViewSize[1]->text(), c.shown);
    }
    // The camera was restarted at the requested size.
    m_Harness->Step(3);
    EXPECT_EQ(camera->width(), 320);
    EXPECT_EQ(camera->height(), 240);
}

TEST_F(OptionMain2Test, WithoutTheMemoryForLargeFramesTheSizeIsLowAndUnsaved) {
    UseCameras(1024);
    // Confirms that 1024 puts the video keeper into the state this test is about; otherwise the
    // size buttons would show.
    ASSERT_EQ(GolfDocment::gWebVideo.m_MemoryType, 1);
    GolfDocment::gOption.m_Video_SizeType = 1;
    OptionMain2* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* page = Page<OptionMain2_View3>(screen, 3);
    EXPECT_FALSE(page->m_ViewSizeBut[0]->activeSelf());
    EXPECT_FALSE(page->m_ViewSizeBut[1]->activeSelf());
    EXPECT_TRUE(page->m_ActiveBut[0]->activeSelf());
    // The large size set above is lowered in memory without a file being written; the video switch
    // itself stays available.
    EXPECT_EQ(GolfDocment::gOption.m_Video_SizeType, 0);
    EXPECT_FALSE(DataExists("Option.txt"));
}

TEST_F(OptionMain2Test, WithoutACameraVideoIsOffInMemoryAndItsButtonsDoNothingMore) {
    // UseCameras is not called, so there is no camera. Video is switched on first to show that the
    // page itself turns it off.
    GolfDocment::gOption.m_Video_Active = true;
    OptionMain2* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* page = Page<OptionMain2_View3>(screen, 3);
    EXPECT_FALSE(GolfDocment::gOption.m_Video_Active);
    EXPECT_FALSE(page->m_ActiveBut[0]->activeSelf());
    EXPECT_FALSE(page->m_ActiveBut[1]->activeSelf());
    EXPECT_FALSE(page->m_ViewSizeBut[0]->activeSelf());
    EXPECT_TRUE(page->m_Objects[0]->activeSelf());
    for (int i = 1; i < 6; ++i) {
        EXPECT_FALSE(page->m_Objects[i]->activeSelf()) << i;
    }
    EXPECT_EQ(page->m_ViewImg->texture(), nullptr);
    EXPECT_FALSE(DataExists("Option.txt"));
    EXPECT_EQ(page->m_CamNum[1]->text(), "");
    // The click is heard, but with no device to step to, the camera number stays 0 and nothing is
    // saved.
    page->ButClick_CamNum(1);
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    EXPECT_EQ(GolfDocment::gOption.m_Video_CamNum, 0);
    EXPECT_FALSE(DataExists("Option.txt"));
    m_Harness->Step();
    EXPECT_EQ(page->m_CamNum[1]->text(), "");
}

TEST_F(OptionMain2Test, TheVideoSwitchesAreSavedAndShowTheirRowsAndMirrors) {
    UseCameras(4000);
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::TAIWAN;
    OptionMain2* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* page = Page<OptionMain2_View3>(screen, 3);
    EXPECT_EQ(page->m_PlayAuto[0]->text(), "自動播放");
    EXPECT_EQ(page->m_Active[1]->text(), "關 ");
    EXPECT_FALSE(page->m_Objects[1]->activeSelf());
    page->ButClick_Active();
    EXPECT_TRUE(GolfDocment::gOption.m_Video_Active);
    ExpectOptionsSaved();
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(page->m_Objects[i]->activeSelf()) << i;
    }
    page->ButClick_PlayAuto();
    EXPECT_TRUE(GolfDocment::gOption.m_Video_PlayAuto);
    ExpectOptionsSaved();
    m_Harness->Step();
    EXPECT_EQ(page->m_Active[1]->text(), "開");
    EXPECT_EQ(page->m_PlayAuto[1]->text(), "開");

    // Each mirror is a sign on one axis of the image's scale, so the two combine freely, and
    // switching X again restores x = 1 without touching y.
    Transform* view = page->m_ViewImg->gameObject()->transform();
    EXPECT_EQ(view->localScale(), Vector3(1.0f, 1.0f, 1.0f));
    page->ButClick_ViewRotX();
    EXPECT_TRUE(GolfDocment::gOption.m_Video_RotionX);
    EXPECT_EQ(view->localScale(), Vector3(-1.0f, 1.0f, 1.0f));
    page->ButClick_ViewRotY();
    EXPECT_EQ(view->localScale(), Vector3(-1.0f, -1.0f, 1.0f));
    page->ButClick_ViewRotX();
    EXPECT_EQ(view->localScale(), Vector3(1.0f, -1.0f, 1.0f));
    ExpectOptionsSaved();
    // Video, auto play, X, Y and X again make five clicks, one sound each.
    EXPECT_EQ(m_Harness->PlayedClips().size(), 5u);
}

}  // namespace
}  // namespace ui_test
