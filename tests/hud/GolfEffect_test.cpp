/*
 * Drives the golf banner and particle effects through their whole lives and checks what they show,
 * play and leave behind. A test spawns an effect from its template path, sometimes with a named
 * message and value, advances it frame by frame through Real, then reads its fields, its texts and
 * the sounds the harness recorded. Lifetimes are probed at the edge: an effect is still alive when
 * its clock equals its life and gone a hundredth of a second later. The course, camera and
 * language come from shared golf globals, so tests that need them set them before the effect
 * starts.
 */
#include "hud/GolfEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BannerFixture.h"
#include "hud/NabiEffect.h"
#include "hud/ParticleEffect.h"
#include "hud/ScoreEffect.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/widgets/Image.h"
#include "services/SoundManager.h"

namespace hud_test {
namespace {

constexpr const char* kCupClip = "CupSparkle";
constexpr const char* kScoreClip = "Event05";  // clip 4 of the event bank

class GolfEffectTest : public BannerTest {
  protected:
    void SetUp() override {
        // The base set-up goes first because the harness is used right after it. Slot 0 of the
        // event particles gets a clip with a known name, so the cup tests can count it, and the
        // sound log is emptied last so that counts start from zero.
        BannerTest::SetUp();
        SoundManager::Instance()->m_Particle_Event[0] = AudioClip::Create(kCupClip, 1.0f);
        m_Harness->ClearSounds();
    }
    // Counts plays since the log was last cleared. The total is cumulative, so a test that spawns
    // a second effect expects the earlier plays to be included.
    int Played(const char* clip) const {
        const auto clips = m_Harness->PlayedClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    // Brackets around each text keep a blank digit visible: 7 reads as [][][7], which differs from
    // a text that holds a zero.
    static std::string Digits(const ScoreEffect13& e) {
        std::string out;
        for (const auto& text : e.m_Score) {
            out += "[" + text.get()->text() + "]";
        }
        return out;
    }
};

TEST_F(GolfEffectTest, EachMemberLivesItsLifeOnItsClock) {
    const struct {
        const char* path;
        float life;
    } cases[] = {
        {ScoreEffect01::kTemplate, 3.0f},     {ScoreEffect04::kTemplate, 3.0f},
        {ScoreEffect05::kTemplate, 3.0f},     {ScoreEffect06::kTemplate, 2.5f},
        {ScoreEffect10::kTemplate, 2.5f},     {ScoreEffect11::kTemplate, 2.5f},
        {ScoreEffect13::kTemplate, 2.0f},     {ParticleBound_Base::kGrass, 2.0f},
        {ParticleBound_Base::kWater, 2.0f},   {ParticleShot_Bunker::kTemplate, 2.0f},
        {"Effect/Particle/Shot_Fair0", 2.0f}, {"Effect/Particle/Shot_Fair3", 2.0f},
    };
    for (const auto& c : cases) {
        auto* effect = Spawn<GolfEffect>(c.path);
        // Steps of 0.25 s are exact in binary, so the count lands on the life without rounding:
        // 3.0 takes twelve steps and 2.5 takes ten. The play step is zero here, so the count can
        // only grow from real time.
        ASSERT_NE(effect, nullptr) << c.path;
        // The real frame time, not the play step.
        while (effect->m_TimeCount + 0.25f <= c.life) {
            Real(0.25f, 0.0f);
            ASSERT_TRUE(Alive()) << c.path << " " << effect->m_TimeCount;
        }
        EXPECT_FLOAT_EQ(effect->m_TimeCount, c.life) << c.path;
        // The life is an inclusive limit, and the first frame beyond it removes the effect. The
        // pointer must not be read after this.
        Real(0.01f);
        EXPECT_FALSE(Alive()) << c.path;
    }
}

TEST_F(GolfEffectTest, TheButterfliesCountTheClampedPlayStep) {
    const struct {
        const char* path;
        // Sixteen steps of 0.3 s make 4.8 s and seventeen make 5.1 s, so the first two end between
        // those times; the third is already gone at 4.8 s. Counting the 0.5 s real frames instead
        // would end them after about ten.
        int lastFrame;  // of 0.3 s play steps while the real frames are 0.5 s
    } cases[] = {{NabiEffect00::kTemplate, 17},
                 {NabiEffect01::kTemplate, 17},
                 {NabiEffect02::kTemplate, 16}};
    for (const auto& c : cases) {
        ASSERT_NE(Spawn<GolfEffect>(c.path), nullptr) << c.path;
        int frames = 0;
        // The cap of 40 frames stops the loop if an effect does not end, and the count then fails
        // the comparison.
        while (Alive() && frames < 40) {
            Real(0.5f, 0.3f);
            ++frames;
        }
        EXPECT_EQ(frames, c.lastFrame) << c.path;
    }
}

// Leading zeros are blank but inner ones are drawn: 7 fills just the last place, while 105 keeps
// its middle 0. The hundreds place takes everything above the tens, so 1234 gives 12, 3 and 4.
// Division truncates toward zero and the remainder keeps the sign, so -123 gives -1, -2 and -3.
// Text that is not a number counts as 0.
TEST_F(GolfEffectTest, ScoreDigitsTruncateTowardZero) {
    const struct {
        const char* value;
        const char* digits;
    } cases[] = {
        {"7", "[][][7]"},       {"40", "[][4][0]"}, {"105", "[1][0][5]"},
        {"1234", "[12][3][4]"}, {"-7", "[][][-7]"}, {"-123", "[-1][-2][-3]"},
        {"9", "[][][9]"},       {"10", "[][1][0]"}, {"-10", "[][-1][0]"},
        {"seven", "[][][0]"},   {"", "[][][0]"},
    };
    for (const auto& c : cases) {
        auto* e = Spawn<ScoreEffect13>(ScoreEffect13::kTemplate, "m_ScoreNum", c.value);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(Digits(*e), c.digits) << c.value;
        Object::Destroy(e->gameObject());
    }
}

TEST_F(GolfEffectTest, TheSpawnerShowsOneSign) {
    auto* e = Spawn<ScoreEffect13>(ScoreEffect13::kTemplate, "m_Sign", "0");
    ASSERT_NE(e, nullptr);
    // Writes the two active flags side by side, so "10" means the first sign alone is shown and
    // "01" the second alone.
    const auto shown = [&] {
        return std::to_string(e->m_Sign[0].get()->gameObject()->activeSelf()) +
               std::to_string(e->m_Sign[1].get()->gameObject()->activeSelf());
    };
    EXPECT_EQ(shown(), "10");
    m_Object.get()->SendMessage("m_Sign", "1");
    EXPECT_EQ(shown(), "01");
    // These follow a "1" on purpose: a bad value that fell back to 0 would turn the flags to "10",
    // whereas keeping the last good choice leaves "01".
    for (const char* bad : {"2", "-1", "x"}) {
        m_Object.get()->SendMessage("m_Sign", bad);
        EXPECT_EQ(shown(), "01") << bad;
    }
}

TEST_F(GolfEffectTest, TheScoreSoundPlaysOnceEvenWhenOneFrameJumpsPastTheLife) {
    auto* e = Spawn<ScoreEffect13>(ScoreEffect13::kTemplate, "m_ScoreNum", "105");
    ASSERT_NE(e, nullptr);
    // The sound is due after 0.5 s and the life ends after 2.0 s. The next frame crosses both
    // limits at once, so the sound has to be handled before the banner goes, or a long frame would
    // swallow it.
    Real(0.4f);
    EXPECT_EQ(Played(kScoreClip), 0);
    Real(1.7f);  // t 2.1 in one frame
    EXPECT_EQ(Played(kScoreClip), 1);
    EXPECT_FALSE(Alive());

    // A fresh banner starts with its own sound flag, while the play count still holds the 1 from
    // before. At exactly 0.5 s nothing is added; at 0.51 s the flag is set, and half a second more
    // must leave the total at 2, not higher.
    e = Spawn<ScoreEffect13>(ScoreEffect13::kTemplate);
    Real(0.5f);  // at 0.5: not yet
    EXPECT_EQ(Played(kScoreClip), 1);
    Real(0.01f);
    EXPECT_TRUE(e->m_SoundEvent);
    Real(0.5f);
    EXPECT_EQ(Played(kScoreClip), 2);
}

TEST_F(GolfEffectTest, TheCupParticleAppearsAtTheCupWithItsClipAndGoesThreeSecondsLater) {
    // The course, the hole and the cup position must be in place before the spawn, because the
    // particle is already expected at the cup as soon as the banner exists.
    GolfDocment::gCourse.CourseData_MakeBuiltIn();
    GolfDocment::gCourse.Course_SetSelect(5000);
    GolfDocment::gCourse.Hole_SetSelect(1);
    ASSERT_NE(GolfDocment::gCourse.CourseData_GetSelectHole(), nullptr);
    GolfDocment::gCourse.CourseData_GetSelectHole()->HoleCup_SetPos({4.0f, 0.5f, -20.0f});
    auto* e = Spawn<ScoreEffect01>(ScoreEffect01::kTemplate);
    ASSERT_NE(e, nullptr);
    GameObject* particle = e->m_Object.get();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->name(), "Nice_buddy2");
    EXPECT_EQ(particle->transform()->position(), (Vector3{4.0f, 0.5f, -20.0f}));
    EXPECT_NE(particle->GetComponent<ParticleSystem>(), nullptr);
    EXPECT_EQ(Played(kCupClip), 1);
    // The banner may end before its particle, so the particle is followed by its own handle.
    const Handle<GameObject> held = e->m_Object;
    // Eleven quarter seconds make 2.75 s, short of the particle's three; the extra 0.3 s brings it
    // to 3.05 s, and the handle then answers null.
    for (int i = 0; i < 11; ++i) {
        Real(0.25f);
    }
    EXPECT_NE(held.get(), nullptr);  // 2.75 s
    Real(0.3f);
    EXPECT_EQ(held.get(), nullptr);
}

TEST_F(GolfEffectTest, WithoutTheParticleTemplateNoClipAndTheBannerStillLives) {
    // The clip goes with the particle: without the template there is no object and no sound. The
    // banner's own life is unaffected, with twelve quarter seconds reaching exactly 3.0 s alive.
    Resources::UnregisterTemplate(ScoreEffectCup::kParticle);
    auto* e = Spawn<ScoreEffect03>(ScoreEffect03::kTemplate);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_Object.get(), nullptr);
    EXPECT_EQ(Played(kCupClip), 0);
    for (int i = 0; i < 12; ++i) {
        Real(0.25f);
    }
    EXPECT_TRUE(Alive());
    Real(0.01f);
    EXPECT_FALSE(Alive());
}

TEST_F(GolfEffectTest, TheOverParTextShowsAsSent) {
    auto* e = Spawn<ScoreEffect11>(ScoreEffect11::kTemplate, "m_Score", "+  3  [ GIVE UP ]");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_Score.get()->text(), "+  3  [ GIVE UP ]");
    // A message name the banner does not know must leave the text as it was.
    m_Object.get()->SendMessage("m_Other", "x");
    EXPECT_EQ(e->m_Score.get()->text(), "+  3  [ GIVE UP ]");
}

TEST_F(GolfEffectTest, TheDivotLiesAlongTheCamerasYaw) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // The pitch of 20 is there to be ignored: the divot takes the yaw of 270 alone, so it stays
    // flat on the ground whatever the camera's tilt.
    camera->transform()->setLocalEulerAngles({20.0f, 270.0f, 0.0f});
    GolfDocment::gObjectMgr.m_CamMain = Handle<Camera>(camera);
    auto* e = Spawn<ParticleShot_Fair>("Effect/Particle/Shot_Fair2");
    ASSERT_NE(e, nullptr);
    const Vector3 turn = e->m_DivotMesh.get()->transform()->localEulerAngles();
    EXPECT_NEAR(turn.x, 0.0f, 1e-3f);
    EXPECT_NEAR(turn.y, 270.0f, 1e-3f);
    EXPECT_NEAR(turn.z, 0.0f, 1e-3f);
    // With no main camera the divot keeps the identity rotation.
    GolfDocment::gObjectMgr.m_CamMain = {};
    e = Spawn<ParticleShot_Fair>("Effect/Particle/Shot_Fair0");
    EXPECT_EQ(e->m_DivotMesh.get()->transform()->localRotation(), Quaternion::identity());
}

TEST_F(GolfEffectTest, FairwayBurstsGrowWithTheirNumber) {
    // Starting from zero makes the first burst prove it has at least one particle; each later one
    // must then beat the one before it.
    int last = 0;
    for (int n = 0; n < 4; ++n) {
        const std::string path = "Effect/Particle/Shot_Fair" + std::to_string(n);
        auto* e = Spawn<ParticleShot_Fair>(path.c_str());
        ASSERT_NE(e, nullptr);
        const int count = e->GetComponent<ParticleSystem>()->particleCount();
        EXPECT_GT(count, last) << path;
        last = count;
    }
}

TEST_F(GolfEffectTest, TheNicePuttBannerRisesAndFadesWithItsCaption) {
    GolfDocment::gPlay.SetLangMode(3);
    // The banner is built by hand, so its box and text handles have to be filled before the first
    // frame uses them.
    GameObject* root = GameObject::Create("NicePut");
    GameObject* box = GameObject::Create("Box", root->transform());
    box->transform()->setLocalPosition({0.0f, 40.0f, 0.0f});
    auto* banner = root->AddComponent<ScoreEffect12>();
    banner->m_Mesh = Handle<GameObject>(box);
    for (auto& text : banner->m_Text) {
        auto* t = GameObject::Create("Text", box->transform())->AddComponent<Text>();
        t->setColor({0.2f, 0.6f, 1.0f, 1.0f});
        text = Handle<Text>(t);
    }
    m_Object = Handle<GameObject>(root);
    // A frame of zero length lets the banner start before any time counts, so the next one
    // measures exactly 0.25 s. By then the box has moved from 40 to -30 and the alpha is 0.5,
    // while the blue channel stays at 1.0: the fade touches alpha and not the tint.
    Real(0.0f);
    Real(0.25f);
    EXPECT_EQ(Caption(*banner), "NICE PUT！");
    EXPECT_NEAR(Y(*banner), -30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(banner->m_Text[1].get()->color().a, 0.5f);
    EXPECT_FLOAT_EQ(banner->m_Text[1].get()->color().b, 1.0f);
    EXPECT_FLOAT_EQ(banner->m_TextColorAloha, 0.5f);
    const struct {
        int lang;
        const char* caption;
    } cases[] = {{2, "ナ イ ス パ ッ ト !"},
                 {4, "尼  斯  推  桿 !"},
                 {1, "N I C E    P U T !"},
                 {7, "N I C E    P U T !"}};
    for (const auto& c : cases) {
        GolfDocment::gPlay.SetLangMode(c.lang);
        // Start picks the caption from the current language, so calling it again is enough to
        // switch. Mode 7 shares the caption of mode 1.
        banner->Start();
        EXPECT_EQ(Caption(*banner), c.caption) << c.lang;
    }
}

TEST_F(GolfEffectTest, TheRoughShotBurstOnItsOwnLivesTwoSeconds) {
    GameObject* root = GameObject::Create("Rough");
    // Added to a bare object with no template behind it, the component must still count its own
    // life: alive at 2.0 s, gone at 2.01 s.
    root->AddComponent<ParticleShot_Rough>();
    m_Object = Handle<GameObject>(root);
    Real(1.0f);
    Real(1.0f);
    EXPECT_TRUE(Alive());
    Real(0.01f);
    EXPECT_FALSE(Alive());
}

}  // namespace
}  // namespace hud_test
