#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "golf/GamePlay_Distance1.h"
#include "golf/GamePlay_GreenMap.h"
#include "golf/GamePlay_HitMode.h"
#include "golf/GamePlay_InfoResult01.h"
#include "golf/GamePlay_InfoTarget01.h"
#include "golf/GamePlay_MiniMap.h"
#include "golf/GamePlay_TerrainSide.h"
#include "golf/GamePlay_UserInfo.h"
#include "golf/GolfPlayWidgets.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfUserState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AppPaths.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Text.h"
#include "play/TerrainWorld.h"
#include "services/SoundManager.h"
#include "support/Harness.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_GOLF_CLUB;
using _GolfLib::_USER_STATE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfUser;

constexpr const char* kRig = "GolfWidgetRig";
constexpr Vector2 kAt{0.0f, 0.0f};  // the widgets sit at the screen centre

GolfUser& User(int slot) {
    return *GolfDocment::gUser.UserData_GetSlot(slot);
}

// The widgets over a canvas of their own, in a scene built by name so that their creation step
// runs once the whole scene is there. The hole's records are set by hand: course 11000, its
// first hole, slot 0 playing.
class GolfWidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SoundManager::CreateService();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(11000);
        GolfDocment::gCourse.Hole_SetSelect(0);
        User(0).Enable_SetPlay(true);
        GolfDocment::gUser.UserPlay_SetSlot(0);
        Ball().SetState(static_cast<int>(_BALL_STATE::READY));
    }
    static GolfHole& Hole() { return *GolfDocment::gCourse.CourseData_GetSelectHole(); }
    static _GolfLib::GolfBall& Ball(int slot = 0) { return User(slot).GetBallData(); }
    // Builds the rig: the hole's pictures when asked, then what `add` puts on the canvas.
    void Build(const std::function<void(Transform*)>& add, bool holePictures = true) {
        SceneManager::Register(kRig, [add, holePictures] {
            if (holePictures) {
                for (const char* path : {"14_GREEN_MAP", "15_MINI_MAP"}) {
                    GameObject* marker = GameObject::Create(path);
                    GameObject* image = GameObject::Create("Image", marker->transform());
                    image->AddComponent<Image>()->setSprite(std::string("Hole/Rig/") + path);
                }
            }
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<Canvas>();
            add(canvas->transform());
        });
        ASSERT_TRUE(h_.LoadScene(kRig));
    }
    static Vector3 At(const Handle<GameObject>& marker) {
        return marker.get()->transform()->position();
    }
    static bool Shown(const Handle<GameObject>& object) {
        return object.get() != nullptr && object.get()->activeInHierarchy();
    }

    Harness h_;
};

void ExpectAt(const Vector3& actual, float x, float y, const char* what) {
    EXPECT_NEAR(actual.x, x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, y, 1e-3f) << what;
}

// The scale falls back to 108 units per metre for a zero box; with P the frame's place,
// H (54, 54) and s 4, a ball 1 m toward +x of the cup shows at P + (-4, 0) and the cup marker
// at P + (12, 15); a ball on the picture's edge is shown, one just past it is not.
TEST_F(GolfWidgetsTest, GreenMapPlacesTheCupAndBalls) {
    EXPECT_FLOAT_EQ(GamePlay_GreenMap::Scale(0.0f), 108.0f);
    EXPECT_FLOAT_EQ(GamePlay_GreenMap::Scale(27.0f), 4.0f);
    EXPECT_FLOAT_EQ(GamePlay_GreenMap::Scale(-27.0f), 4.0f);
    GolfHole& hole = Hole();
    hole.m_HoleCup_Average = {10.0f, 2.0f, 20.0f};
    hole.m_GreenMap_ImgHole = {54.0f, 54.0f, 0.0f};
    hole.m_GreenMap_BoxSize = {27.0f, 0.0f, 0.0f};
    Ball().Move_SetPos({11.0f, 2.0f, 20.0f});
    GamePlay_GreenMap* map = nullptr;
    Build([&](Transform* at) { map = GolfPlayWidgets::AddGreenMap(at, kAt); });
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_ImageData.get()->sprite(), "Hole/Rig/14_GREEN_MAP");
    h_.Step();
    const Vector3 p = map->m_ImageMesh.get()->transform()->position();
    EXPECT_FLOAT_EQ(map->m_ImageDistRatio, 4.0f);
    ExpectAt(At(map->m_BallPlay), p.x - 4.0f, p.y, "ball");
    ExpectAt(At(map->m_HoleCup), p.x + 12.0f, p.y + 15.0f, "cup");
    EXPECT_TRUE(Shown(map->m_BallPlay));
    ExpectAt(map->m_ImageRect[0], p.x - 54.0f, p.y - 54.0f, "bottom left");
    ExpectAt(map->m_ImageRect[2], p.x + 54.0f, p.y + 54.0f, "top right");

    struct Edge {
        float dx;  // m from the cup along x (to the picture's left)
        float dz;  // along z (downward)
        bool shown;
    };
    for (const Edge e : {Edge{13.5f, 0.0f, true}, Edge{13.75f, 0.0f, false},
                         Edge{-13.5f, 13.5f, true}, Edge{0.0f, -13.75f, false}}) {
        Ball().Move_SetPos({10.0f + e.dx, 2.0f, 20.0f + e.dz});
        h_.Step();
        EXPECT_EQ(Shown(map->m_BallPlay), e.shown) << e.dx << " " << e.dz;
    }

    // A zero box: 108 units per metre.
    hole.m_GreenMap_BoxSize = {};
    Ball().Move_SetPos({10.0f, 2.0f, 20.25f});
    h_.Step();
    EXPECT_FLOAT_EQ(map->m_ImageDistRatio, 108.0f);
    ExpectAt(At(map->m_BallPlay), p.x, p.y - 27.0f, "ball at 108 units per metre");
}

// Other balls: playing, not holed out or given up, with a stroke on this hole, not the current
// player; the markers not taken are hidden. A score card or no current player hides the map.
TEST_F(GolfWidgetsTest, MapsMarkOnlyTheOtherBallsInPlay) {
    GolfHole& hole = Hole();
    hole.m_GreenMap_ImgHole = {54.0f, 54.0f, 0.0f};
    hole.m_GreenMap_BoxSize = {108.0f, 0.0f, 0.0f};  // 1 unit per metre
    struct Player {
        int slot;
        bool enabled;
        int state;
        int score;
    };
    const Player players[] = {
        {0, true, 10, 3},   // current
        {1, true, 10, 1},   // marked
        {2, true, 20, 2},   // holed
        {3, true, 21, 2},   // given up
        {4, true, 10, 0},   // no stroke yet
        {5, false, 10, 1},  // not playing
        {6, true, 11, 4},   // marked
    };
    for (const Player& p : players) {
        User(p.slot).Enable_SetPlay(p.enabled);
        User(p.slot).SetState(p.state);
        User(p.slot).HoleShot_Score = p.score;
        Ball(p.slot).Move_SetPos({static_cast<float>(-p.slot), 0.0f, 0.0f});
    }
    GamePlay_GreenMap* green = nullptr;
    GamePlay_MiniMap* mini = nullptr;
    Build([&](Transform* at) {
        green = GolfPlayWidgets::AddGreenMap(at, kAt);
        mini = GolfPlayWidgets::AddMiniMap(at, {300.0f, 0.0f});
    });
    for (const auto& marker : green->m_BallNext) {
        EXPECT_FALSE(Shown(marker));
    }
    h_.Step();
    const Vector3 p = green->m_ImageMesh.get()->transform()->position();
    ASSERT_EQ(green->m_BallNext.size(), 8u);
    EXPECT_TRUE(Shown(green->m_BallNext[0]));
    EXPECT_TRUE(Shown(green->m_BallNext[1]));
    ExpectAt(At(green->m_BallNext[0]), p.x + 1.0f, p.y, "slot 1");
    ExpectAt(At(green->m_BallNext[1]), p.x + 6.0f, p.y, "slot 6");
    for (std::size_t i = 2; i < green->m_BallNext.size(); ++i) {
        EXPECT_FALSE(Shown(green->m_BallNext[i])) << i;
    }
    EXPECT_TRUE(Shown(mini->m_BallNext[0]));
    EXPECT_TRUE(Shown(mini->m_BallNext[1]));
    EXPECT_FALSE(Shown(mini->m_BallNext[2]));
    EXPECT_FALSE(Shown(mini->m_HoleCup));  // hidden every frame

    GolfDocment::gViewDlg.m_Pop_ScoreCard = true;
    h_.Step();
    EXPECT_FALSE(Shown(green->m_Mesh));
    EXPECT_FALSE(Shown(mini->m_Mesh));
    GolfDocment::gViewDlg.m_Pop_ScoreCard = false;
    h_.Step();
    EXPECT_TRUE(Shown(green->m_Mesh));
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    h_.Step();
    EXPECT_FALSE(Shown(green->m_Mesh));
    EXPECT_FALSE(Shown(mini->m_Mesh));
}

// Without the hole's pictures the picture frames are hidden and the markers stay put.
TEST_F(GolfWidgetsTest, MapsWithoutTheirPictureHideTheFrame) {
    GamePlay_GreenMap* green = nullptr;
    GamePlay_MiniMap* mini = nullptr;
    Build(
        [&](Transform* at) {
            green = GolfPlayWidgets::AddGreenMap(at, kAt);
            mini = GolfPlayWidgets::AddMiniMap(at, {300.0f, 0.0f});
        },
        /*holePictures=*/false);
    h_.Step();
    EXPECT_TRUE(Shown(green->m_Mesh));
    EXPECT_FALSE(Shown(green->m_ImageMesh));
    EXPECT_FALSE(Shown(mini->m_ImageMesh));
    EXPECT_FALSE(green->m_ImageData.get()->hasSprite());
}

// The overview scale: picture distance of cup and BLUE tee over their ground distance, 1 when
// they coincide; the cup point from the picture's top-left corner; the mapping from the cup.
TEST_F(GolfWidgetsTest, MiniMapScaleAndMapping) {
    EXPECT_FLOAT_EQ(GamePlay_MiniMap::Ratio({60, 20, 0}, {60, 220, 0}, 0.0f), 1.0f);
    GolfHole& hole = Hole();
    hole.m_HoleCup_Average = {5.0f, 1.0f, 100.0f};
    hole.m_HoleCup_Pos = {5.0f, 0.9f, 100.0f};
    hole.ShotPos_SetPosition(3, {5.0f, 0.0f, 100.0f});
    hole.m_MiniMap_ImgHole = {60.0f, 20.0f, 0.0f};
    hole.m_MiniMap_ImgBule = {60.0f, 220.0f, 0.0f};
    GamePlay_MiniMap* same = nullptr;
    Build([&](Transform* at) { same = GolfPlayWidgets::AddMiniMap(at, kAt); });
    EXPECT_FLOAT_EQ(same->m_DistRatio, 1.0f);

    hole.ShotPos_SetPosition(3, {5.0f, 0.0f, -300.0f});  // 400 m from the cup
    GamePlay_MiniMap* map = nullptr;
    Build([&](Transform* at) { map = GolfPlayWidgets::AddMiniMap(at, kAt); });
    EXPECT_FLOAT_EQ(map->m_DistRatio, 0.5f);
    const Vector3 topLeft = map->m_ImageRect[1];
    ExpectAt(map->m_HoleCupPos, topLeft.x + 60.0f, topLeft.y - 20.0f, "cup point");
    ExpectAt(At(map->m_HoleCup), topLeft.x + 58.0f, topLeft.y - 20.0f, "cup marker");
    Ball().Move_SetPos({3.0f, 0.0f, 60.0f});
    h_.Step();
    ExpectAt(At(map->m_BallPlay), map->m_HoleCupPos.x + 1.0f, map->m_HoleCupPos.y + 20.0f, "ball");
}

// Ring pictures: the nearer of the cup and the club's reach for an iron, 4 for the driver,
// none for the putter or a ball not ready; shown one at a time at the ball, scaled by the map
// and turned along the camera's view.
TEST_F(GolfWidgetsTest, MiniMapRingByClubAndDistance) {
    struct Case {
        int club;
        float toCup;
        float clubDist;
        int ring;
    };
    const int iron = static_cast<int>(_GOLF_CLUB::IRON7);
    const Case cases[] = {
        {iron, 160.0f, 140.0f, 2},
        {iron, 140.0f, 160.0f, 2},
        {iron, 50.0f, 200.0f, 0},
        {iron, 50.01f, 200.0f, 1},
        {iron, 100.0f, 200.0f, 1},
        {iron, 150.01f, 160.0f, 3},
        {iron, 250.0f, 230.0f, 4},
        {iron, 200.0f, 250.0f, 3},
        {1, 5.0f, 5.0f, 4},
        {51, 300.0f, 300.0f, -1},
        {static_cast<int>(_GOLF_CLUB::WEDGE_S), 30.0f, 60.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GamePlay_MiniMap::RingNumber(c.club, c.toCup, c.clubDist), c.ring)
            << c.club << " " << c.toCup << " " << c.clubDist;
    }

    GolfHole& hole = Hole();
    hole.m_HoleCup_Average = {0.0f, 0.0f, 160.0f};
    hole.ShotPos_SetPosition(3, {0.0f, 0.0f, -240.0f});
    hole.m_MiniMap_ImgHole = {60.0f, 20.0f, 0.0f};
    hole.m_MiniMap_ImgBule = {60.0f, 220.0f, 0.0f};  // 0.5 units per metre
    GameObject* eye = GameObject::Create("Eye");
    eye->transform()->setLocalEulerAngles({0.0f, 30.0f, 0.0f});
    GolfDocment::gObjectMgr.m_CamMain = Handle<Camera>(eye->AddComponent<Camera>());
    Object::DontDestroyOnLoad(eye);
    GamePlay_MiniMap* map = nullptr;
    Build([&](Transform* at) { map = GolfPlayWidgets::AddMiniMap(at, kAt); });
    Ball().Shot_SetPos({0.0f, 0.0f, 0.0f});
    Ball().SetClub(iron);
    Ball().SetClubDist(140.0f);
    h_.Step();
    EXPECT_EQ(map->m_DistImgNum, 2);
    for (int i = 0; i < GamePlay_MiniMap::kRings; ++i) {
        EXPECT_EQ(Shown(map->m_DistImgData[i]), i == 2) << i;
    }
    ASSERT_TRUE(map->m_DistObject.get() != nullptr);
    Transform* ring = map->m_DistObject.get()->transform();
    ExpectAt(ring->position(), At(map->m_BallPlay).x, At(map->m_BallPlay).y, "ring at the ball");
    EXPECT_FLOAT_EQ(ring->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(ring->localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(ring->localScale().z, 1.0f);
    EXPECT_NEAR(ring->localEulerAngles().z, 150.0f, 1e-3f);

    Ball().SetClub(static_cast<int>(_GOLF_CLUB::DRIVER));
    h_.Step();
    EXPECT_EQ(map->m_DistImgNum, 4);
    EXPECT_TRUE(Shown(map->m_DistImgData[4]));
    EXPECT_FALSE(Shown(map->m_DistImgData[2]));
    Ball().SetState(static_cast<int>(_BALL_STATE::MOVE));
    h_.Step();
    EXPECT_EQ(map->m_DistImgNum, -1);
    EXPECT_EQ(map->m_DistObject.get(), nullptr);
    for (int i = 0; i < GamePlay_MiniMap::kRings; ++i) {
        EXPECT_FALSE(Shown(map->m_DistImgData[i])) << i;
    }
}

// The profile's height scale: 1 for a 180 m shot, 9 for a 20 m putt, 10 at 0 m.
TEST(GolfTerrainSide, HeightScale) {
    struct Case {
        float distance;
        float scale;
    };
    for (const Case c : {Case{180.0f, 1.0f}, Case{20.0f, 9.0f}, Case{0.0f, 10.0f},
                         Case{300.0f, 1.0f}, Case{100.0f, 5.0f}}) {
        EXPECT_FLOAT_EQ(GamePlay_TerrainSide::HeightScale(c.distance), c.scale) << c.distance;
    }
}

// A 20 m putt over land 0.5 m above the ball (row 21: grey below, red on top) with a pond
// 1 m above the ball from 10 to 15 m (blue from row 21 to 25); the marks in yards; nothing
// redrawn without the request.
TEST_F(GolfWidgetsTest, TerrainSideDrawsLandAndWaterOnRequest) {
    // The ground outlives the rig's scene, as a hole scene outlives its mode scene's widgets.
    Object::DontDestroyOnLoad(terrain_test::Surface("Land", 0.5f, {"GREEN"}, "LAND", 60.0f));
    Object::DontDestroyOnLoad(
        terrain_test::Surface("Pond", 1.0f, {"WATER"}, "WATER", 2.5f, 0.0f, 12.5f));
    Hole().m_HoleCup_Average = {0.0f, 0.5f, 20.0f};
    Ball().Shot_SetPos({0.0f, 0.0f, 0.0f});
    GolfDocment::gOption.m_DistUnit = 2;  // feet: the marks show yards
    GamePlay_TerrainSide* side = nullptr;
    Build([&](Transform* at) { side = GolfPlayWidgets::AddTerrainSide(at, kAt); });
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(GolfDocment::gObjectMgr.m_TerrainSide_Object.get(), side->gameObject());
    Texture2D& texture = *side->m_Image.get()->texture();
    ASSERT_EQ(texture.width(), 256);
    h_.Step();
    EXPECT_EQ(texture.GetPixel32(40, 21).a, 0) << "drawn before the request";

    GolfDocment::gObjectMgr.m_TerrainSide_Event = true;
    const auto revision = texture.revision();
    h_.Step();
    EXPECT_FALSE(GolfDocment::gObjectMgr.m_TerrainSide_Event);
    EXPECT_GT(texture.revision(), revision);
    const Color32 grey = Color32(GamePlay_TerrainSide::kLand);
    const Color32 red = Color32(GamePlay_TerrainSide::kLandTop);
    const Color32 blue = Color32(GamePlay_TerrainSide::kWater);
    const Color32 clear{0, 0, 0, 0};
    // A land column (t = 40 * 20 / 256 m).
    EXPECT_EQ(texture.GetPixel32(40, 2), clear);
    EXPECT_EQ(texture.GetPixel32(40, 3), grey);
    EXPECT_EQ(texture.GetPixel32(40, 20), grey);
    EXPECT_EQ(texture.GetPixel32(40, 21), red);
    EXPECT_EQ(texture.GetPixel32(40, 22), clear);
    // A pond column (t = 160 * 20 / 256 = 12.5 m).
    EXPECT_EQ(texture.GetPixel32(160, 20), grey);
    EXPECT_EQ(texture.GetPixel32(160, 21), blue);
    EXPECT_EQ(texture.GetPixel32(160, 25), blue);
    EXPECT_EQ(texture.GetPixel32(160, 26), clear);
    // The edge columns stay clear.
    EXPECT_EQ(texture.GetPixel32(2, 10), clear);
    EXPECT_EQ(texture.GetPixel32(252, 10), grey);
    EXPECT_EQ(texture.GetPixel32(252, 21), red);
    EXPECT_EQ(texture.GetPixel32(253, 10), clear);
    EXPECT_EQ(side->m_Dist[0].get()->text(), " 5");   // 5 m = 5.47 yd
    EXPECT_EQ(side->m_Dist[1].get()->text(), " 11");  // 10.94 yd
    EXPECT_EQ(side->m_Dist[2].get()->text(), " 16");  // 16.40 yd

    // Nothing redrawn while nobody asks.
    texture.SetPixel(40, 21, Color(0.0f, 1.0f, 0.0f, 1.0f));
    const auto kept = texture.revision();
    h_.Step(5);
    EXPECT_EQ(texture.revision(), kept);
    EXPECT_EQ(texture.GetPixel32(40, 21).g, 255);
    // Without a current player the request leaves a cleared picture.
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    GolfDocment::gObjectMgr.m_TerrainSide_Event = true;
    h_.Step();
    EXPECT_EQ(texture.GetPixel32(40, 21), clear);
    EXPECT_EQ(texture.GetPixel32(40, 3), clear);
}

// "HIT-Y" / "HIT-N" by the club class's entry of table 0, written to the swing analysis every
// shown frame; hidden while armed, under a score card or an intro flight; the button flips the
// entry and saves.
TEST_F(GolfWidgetsTest, HitModeShowsAndFlipsTheClubClass) {
    struct Slot {
        int club;
        int slot;
    };
    for (const Slot s : {Slot{1, 0}, Slot{13, 1}, Slot{15, 1}, Slot{23, 2}, Slot{29, 2},
                         Slot{41, 3}, Slot{43, 3}, Slot{51, 4}, Slot{99, 0}}) {
        _GolfLib::GolfBall ball;
        ball.SetClub(s.club);
        EXPECT_EQ(GamePlay_HitMode::ClubSlot(ball), s.slot) << s.club;
    }
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) /
                                       ("golf_hitmode_" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    AppPaths::SetDataFolder(data.string());
    GolfDocment::gOption.FileLoad();
    _GolfLib::GolfOption& option = GolfDocment::gOption;
    option.HitMode_SetPlayHit(0, 2, 1);
    option.HitMode_SetPlayHit(0, 4, 0);
    Ball().SetClub(static_cast<int>(_GOLF_CLUB::IRON7));
    GamePlay_HitMode* hit = nullptr;
    Build([&](Transform* at) { hit = GolfPlayWidgets::AddHitMode(at, kAt); });
    h_.Step();
    EXPECT_TRUE(Shown(hit->m_Mesh));
    EXPECT_EQ(hit->m_Text.get()->text(), "HIT-Y");
    EXPECT_TRUE(Shown(hit->m_ImgYes));
    EXPECT_FALSE(Shown(hit->m_ImgNo));
    EXPECT_TRUE(GolfDocment::m_SenData.m_BallHit_Mode.load());
    Ball().SetClub(static_cast<int>(_GOLF_CLUB::PUTTER));
    h_.Step();
    EXPECT_EQ(hit->m_Text.get()->text(), "HIT-N");
    EXPECT_FALSE(GolfDocment::m_SenData.m_BallHit_Mode.load());
    EXPECT_TRUE(Shown(hit->m_ImgNo));

    const std::function<void(bool)> hiders[] = {
        [](bool on) { GolfDocment::m_SenData.m_Ready_State = on ? 1 : 0; },
        [](bool on) { GolfDocment::gViewDlg.m_Pop_ScoreCard = on; },
        [](bool on) { GolfDocment::gObjectMgr.m_Cam_IntroUse = on; },
        [](bool on) {
            Ball().SetState(static_cast<int>(on ? _BALL_STATE::MOVE : _BALL_STATE::READY));
        },
    };
    for (const auto& hide : hiders) {
        hide(true);
        GolfDocment::m_SenData.m_BallHit_Mode = true;
        h_.Step();
        EXPECT_FALSE(Shown(hit->m_Mesh));
        EXPECT_TRUE(GolfDocment::m_SenData.m_BallHit_Mode.load()) << "written while hidden";
        hide(false);
        h_.Step();
        EXPECT_TRUE(Shown(hit->m_Mesh));
    }

    std::filesystem::remove(option.m_FileName);
    h_.ClearSounds();
    ASSERT_TRUE(h_.TapWidget("Canvas/HitMode/Mesh"));
    EXPECT_EQ(option.HitMode_GetPlayHit(0, 4), 1);
    EXPECT_TRUE(std::filesystem::exists(option.m_FileName));
    EXPECT_EQ(h_.PlayedClips(), std::vector<std::string>{"Button01"});
    h_.Step();
    EXPECT_EQ(hit->m_Text.get()->text(), "HIT-Y");
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    hit->ButClick();
    EXPECT_EQ(option.HitMode_GetPlayHit(0, 4), 1);
    std::filesystem::remove_all(data);
}

// The player line: the name before the shot (hidden while armed); after it the moved and
// remaining distances, in yards only for the yard unit, the carry in yards for any unit but
// metres, and the lie.
TEST_F(GolfWidgetsTest, UserInfoBeforeAndAfterTheShot) {
    Hole().m_HoleCup_Average = {0.0f, 0.0f, 20.0f};
    User(0).LogIn_NickName = "Player1";
    GamePlay_UserInfo* info = nullptr;
    Build([&](Transform* at) { info = GolfPlayWidgets::AddUserInfo(at, kAt); });
    h_.Step();
    EXPECT_EQ(info->m_NameText.get()->text(), "Player1");
    EXPECT_TRUE(Shown(info->m_NameObject));
    EXPECT_FALSE(Shown(info->m_CarryObject));
    EXPECT_FALSE(Shown(info->m_AreaObject));
    GolfDocment::m_SenData.m_Ready_State = 2;
    h_.Step();
    EXPECT_FALSE(Shown(info->m_NameObject));
    GolfDocment::m_SenData.m_Ready_State = 0;

    Ball().SetState(static_cast<int>(_BALL_STATE::STOP));
    Ball().Shot_SetPos({0.0f, 0.0f, 0.0f});
    Ball().Move_SetPos({0.0f, 3.0f, 12.34f});
    Ball().m_Carry_Dist = 10.0f;
    Ball().Move_SetArea(2);
    struct Unit {
        int unit;
        const char* name;
        const char* carry;
    };
    for (const Unit u : {Unit{0, "12.34[7.66]", "10.0"}, Unit{1, "13.50[8.38]", "10.9"},
                         Unit{2, "12.34[7.66]", "10.9"}}) {
        GolfDocment::gOption.m_DistUnit = u.unit;
        h_.Step();
        EXPECT_EQ(info->m_NameText.get()->text(), u.name) << u.unit;
        EXPECT_EQ(info->m_CarryText.get()->text(), u.carry) << u.unit;
        EXPECT_TRUE(Shown(info->m_NameObject));
        EXPECT_TRUE(Shown(info->m_CarryObject));
        EXPECT_TRUE(Shown(info->m_AreaObject));
    }
    EXPECT_EQ(info->m_AreaText.get()->text(), "FAIR");
    struct Area {
        int code;
        const char* name;
    };
    for (const Area a :
         {Area{1, "GREEN"}, Area{3, "ROUGH"}, Area{4, "BUNKER"}, Area{5, "BUNKER"}, Area{6, "ROAD"},
          Area{7, "WATER"}, Area{8, "  "}, Area{9, "HAZARD"}, Area{10, "APRON"}, Area{11, "  "},
          Area{19, "  "}, Area{20, "OB"}, Area{26, "OB"}, Area{27, "  "}, Area{0, "  "}}) {
        EXPECT_EQ(GamePlay_UserInfo::AreaName(a.code), a.name) << a.code;
    }
}

// "12.34"-style readouts: the distance to the cup, the side angle after the shot, "-" lines
// for results not there yet; all "-" without a player.
TEST_F(GolfWidgetsTest, InfoResultReadout) {
    Hole().m_HoleCup_Pos = {0.0f, -0.1f, 5.67f};
    Ball().Move_SetPos({0.0f, 0.0f, 0.0f});
    GolfDocment::gShotData.m_Angle_Side = -1.234f;
    GamePlay_InfoResult01* info = nullptr;
    Build([&](Transform* at) { info = GolfPlayWidgets::AddInfoResult(at, kAt); });
    auto text = [](const Handle<Text>& t) { return t.get()->text(); };
    info->m_Text21.get()->setText("kept");
    info->m_Text31.get()->setText("kept");
    h_.Step();
    EXPECT_EQ(text(info->m_Text11), "5.67");
    EXPECT_EQ(text(info->m_Text12), "-");
    EXPECT_EQ(text(info->m_Text21), "-");
    EXPECT_EQ(text(info->m_Text31), "-");
    Ball().SetState(static_cast<int>(_BALL_STATE::STOP));
    GolfDocment::gTempMgr.PutResult_ListAdd({});
    info->m_Text21.get()->setText("kept");
    info->m_Text31.get()->setText("kept");
    h_.Step();
    EXPECT_EQ(text(info->m_Text12), "-1.23");
    EXPECT_EQ(text(info->m_Text21), "kept");
    EXPECT_EQ(text(info->m_Text31), "-");
    GolfDocment::gTempMgr.PutResult_ListAdd({});
    info->m_Text31.get()->setText("kept");
    h_.Step();
    EXPECT_EQ(text(info->m_Text31), "kept");
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    h_.Step();
    EXPECT_EQ(text(info->m_Text11), "-");
    EXPECT_EQ(text(info->m_Text12), "-");
}

// The dot: the picture's centre in GUI coordinates plus the ball's offset from the cup at the
// reference scale, a 10 by 10 box; none outside the picture's half sizes, none without a
// rectangle.
TEST_F(GolfWidgetsTest, InfoTargetDrawsTheDotInsideThePicture) {
    Hole().m_HoleCup_Pos = {2.0f, 0.0f, 30.0f};
    GamePlay_InfoTarget01* target = nullptr;
    Build([&](Transform* at) { target = GolfPlayWidgets::AddInfoTarget(at, {200.0f, 100.0f}); });
    ASSERT_TRUE(target->m_DrawShow);
    // The picture's laid-out centre, in GUI coordinates (y down from the top of 720).
    EXPECT_FLOAT_EQ(target->m_DrawPos.x, 840.0f);
    EXPECT_FLOAT_EQ(target->m_DrawPos.y, 260.0f);
    // 120 units square, the reference 60 across three metres: 20 units per metre.
    EXPECT_FLOAT_EQ(target->m_DrawWidth, 60.0f);
    EXPECT_FLOAT_EQ(target->m_DrawHeight, 60.0f);
    EXPECT_FLOAT_EQ(target->m_DrawScale.x, 20.0f);
    EXPECT_FLOAT_EQ(target->m_DrawScale.y, 20.0f);
    const Vector3 centre = target->m_DrawPos;
    struct Case {
        float dx;
        float dz;
        bool drawn;
    };
    for (const Case c : {Case{1.0f, 0.5f, true}, Case{3.0f, 0.0f, true}, Case{-3.0f, -3.0f, true},
                         Case{3.01f, 0.0f, false}, Case{0.0f, -3.05f, false}}) {
        Ball().Move_SetPos({2.0f + c.dx, 0.0f, 30.0f + c.dz});
        h_.Step();
        const auto& calls = GUI::calls();
        ASSERT_EQ(calls.size(), c.drawn ? 1u : 0u) << c.dx << " " << c.dz;
        if (c.drawn) {
            EXPECT_EQ(calls[0].kind, GUICallKind::Texture);
            EXPECT_EQ(calls[0].texture, target->m_TetureIcon2);
            EXPECT_NEAR(calls[0].rect.x, centre.x + 20.0f * c.dx - 5.0f, 1e-3f);
            EXPECT_NEAR(calls[0].rect.y, centre.y - 20.0f * c.dz - 5.0f, 1e-3f);
            EXPECT_FLOAT_EQ(calls[0].rect.width, 10.0f);
            EXPECT_FLOAT_EQ(calls[0].rect.height, 10.0f);
        }
    }
    // A missing rectangle: nothing drawn, ever.
    GamePlay_InfoTarget01* bare = nullptr;
    Build([&](Transform* at) {
        bare = GolfPlayWidgets::AddInfoTarget(at, kAt);
        bare->m_RectTran2 = nullptr;
    });
    EXPECT_FALSE(bare->m_DrawShow);
    Ball().Move_SetPos({2.0f, 0.0f, 30.0f});
    h_.Step();
    EXPECT_TRUE(GUI::calls().empty());
}

// The Korean readout: distance, and uphill, downhill or level by the cup's height over the
// ball's contact point.
TEST_F(GolfWidgetsTest, DistanceReadoutInKoreanWords) {
    struct Case {
        float h;
        const char* text;
    };
    for (const Case c :
         {Case{0.548f, "오르막0.55"}, Case{-0.3f, "내리막-0.30"}, Case{0.0199f, "평지"},
          Case{-0.0199f, "평지"}, Case{0.02f, "오르막0.02"}}) {
        EXPECT_EQ(GamePlay_Distance1::HeightText(c.h), c.text) << c.h;
    }
    Hole().m_HoleCup_Average = {0.0f, 0.5f, 3.0f};
    Ball().Move_SetPos({0.0f, 0.0f, 7.0f});
    GamePlay_Distance1* distance = nullptr;
    Build([&](Transform* at) { distance = GolfPlayWidgets::AddDistance(at, kAt); });
    h_.Step();
    EXPECT_EQ(distance->m_Text1.get()->text(), "Dist : 4.00");
    EXPECT_EQ(distance->m_Text2.get()->text(), "오르막0.55");
    EXPECT_EQ(distance->m_Text3.get()->text(), "가감거리2");
}

}  // namespace
