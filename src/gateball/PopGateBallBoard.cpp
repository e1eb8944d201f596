/*
 * Runs the aiming popup from its opening to its removal. Open takes a snapshot of the match for
 * the minimap, names and scores, and Update then refreshes only the timers, the view direction,
 * the help text and the computer banner. An aim comes either from a tap in OnPointerDown or from
 * the planner in AI_EventTaget; both write it into the current ball before calling SparkBallSetup,
 * which reads it from there. Match data lives in GolfDocment's statics, and m_Opened keeps a board
 * that never opened from acting on them. Close destroys the object, and OnDestroy lowers the popup
 * flag.
 */
#include "gateball/PopGateBallBoard.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "gateball/GateBallPlayText.h"
#include "gateball/HelpTextBlink.h"
#include "play/GateBallCourt.h"
// The board drives the first two steps of a computer turn through the planner's statics.
#include "gateball_ai/GateBallAI.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/Mathf.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/os/Screen.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/GameDebug.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GateBallAI;
using _GolfLib::GateBallPlayText;
using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;
using _GolfLib::GolfUser;

namespace {

constexpr float kUnitMin = 1e-5f;  // shorter aims count as none

// Show, SetText and PlaceAt do nothing when the handle yields no object, so callers can pass a
// widget that is not there without checking it first.
void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

void SetText(const Handle<Text>& text, std::string value) {
    if (Text* t = text.get()) {
        t->setText(std::move(value));
    }
}

void PlaceAt(const Handle<GameObject>& object, const Vector3& screen) {
    if (GameObject* go = object.get()) {
        go->transform()->setPosition(screen);
    }
}

void ButtonClick() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Effect_Button(0);
    }
}

// Unit vector, or zero for a length of kUnitMin or less.
Vector3 UnitOrZero(const Vector3& v) {
    const float length = v.magnitude();
    return length > kUnitMin ? v / length : Vector3::zero();
}

// Drops the height before normalising, so a steep aim still gives a full-length direction on the
// ground, and a purely vertical one gives zero.
Vector3 UnitXZ(const Vector3& v) {
    return UnitOrZero({v.x, 0.0f, v.z});
}

// Unsigned degrees between two directions, 0 when either has no length.
float AngleBetween(const Vector3& a, const Vector3& b) {
    // The product of the squared lengths is formed in double, so that short vectors do not
    // underflow as they could in float.
    const double root =
        std::sqrt(static_cast<double>(a.sqrMagnitude()) * static_cast<double>(b.sqrMagnitude()));
    if (root < 1e-15) {
        return 0.0f;
    }
    // Rounding can push the cosine of two parallel vectors just past 1, where acos would return
    // NaN; the clamp prevents that.
    const double c = std::clamp(static_cast<double>(Vector3::Dot(a, b)) / root, -1.0, 1.0);
    return static_cast<float>(std::acos(c) * 180.0 / std::numbers::pi);
}

// Minutes and seconds, each with at least two digits.
std::string MinutesSeconds(int seconds) {
    // 65 seconds become "01 : 05". The minutes are not wrapped into hours, so 3600 seconds read
    // "60 : 00".
    return FormatNumber(static_cast<double>(seconds / 60), "00") + " : " +
           FormatNumber(static_cast<double>(seconds % 60), "00");
}

// Checked before a slot is cast to an array index; a negative slot would otherwise turn into a
// huge unsigned number.
bool ValidSlot(int slot) {
    return slot >= 0 && slot < static_cast<int>(_GolfLib::GolfDef::USER_MAX);
}

}  // namespace

void PopGateBallBoard::Start() {
    if (GolfDocment::gViewDlg.m_Pop_GateBall_Board) {
        // Another board is open: this one goes at once and leaves that board and the flag.
        SceneManager::UnloadScene(Scene{gameObject()->sceneHandle(), kScene, true});
        Object::Destroy(gameObject());
        return;
    }
    Open();
}

void PopGateBallBoard::Open() {
    const int lang = GolfDocment::gPlay.GetLangMode();

    // The scale factors are settled first because MiniMap_ChangeImgPos multiplies by both of them,
    // and every mark placed further down goes through it.
    mScale = transform()->localScale().x;
    mMainMesh_Scale = {1.0f, 1.0f};
    if (GameObject* main = mMainMesh.get()) {
        const float panel = RectTransform::Of(main)->rect().height * transform()->localScale().y;
        const float screen = static_cast<float>(Screen::Height());
        // The panel is only ever shrunk. A panel 1200 pixels high on a 1080 pixel screen gets a
        // fit of 0.9, on both axes so that its proportions hold; one that already fits keeps 1.
        if (panel > screen) {
            const float fit = screen / panel;
            mMainMesh_Scale = {fit, fit};
            main->transform()->setLocalScale({fit, fit, 1.0f});
        }
        _GameLib::GameDebug::Log("PopGateBallBoard screen " + std::to_string(Screen::Width()) +
                                 " x " + std::to_string(Screen::Height()) + " scale " +
                                 FormatNumber(mScale, "0.000") + " fit " +
                                 FormatNumber(mMainMesh_Scale.x, "0.000"));
    }

    // Read after the panel has been fitted, so that the corners used for the tap test and the
    // centre used for the marks belong to the final layout.
    if (Image* picture = m_MiniMap_ImgData.get()) {
        RectTransform* rect = RectTransform::Of(picture->gameObject());
        m_MiniMap_ImgRect = rect->GetWorldCorners();
        m_MiniMap_ImgPos = picture->transform()->position();
        m_MiniMap_ImgSize = rect->rect().size();
    }
    if (GameObject* start = m_MiniMap_StartArea.get()) {
        start->transform()->setLocalPosition(
            GolfDocment::gPlay.m_GateBall_CourtType == 0 ? kStartAreaSmall : kStartAreaLarge);
    }

    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    for (std::size_t g = 0; g < m_MiniMap_GateMesh.size(); ++g) {
        // Gate positions come from the selected hole, so without a hole the gate marks are hidden
        // instead of being left at stale places.
        Show(m_MiniMap_GateMesh[g], hole != nullptr);
        if (hole != nullptr) {
            PlaceAt(m_MiniMap_GateMesh[g], MiniMap_ChangePos(hole->m_GateBall_GatePos[g]));
        }
    }

    GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    for (int slot = 0; slot < static_cast<int>(m_MiniMap_BallMesh.size()); ++slot) {
        const GolfUser& other = *GolfDocment::gUser.UserData_GetSlot(slot);
        // The current player's own ball is shown as long as it is enabled and has not finished.
        // Other balls must also have m_GateBall_Start cleared and must not be waiting in the
        // player's spark list; the ball being sparked right now is exempt from that last test.
        bool shown = user != nullptr && other.m_Enable_Play && !other.m_GateBall_Finish;
        if (shown && slot != user->GetSlot()) {
            const bool waiting = user->m_GateBall_SparkUse &&
                                 user->GateBall_SparkListCheck1(slot) &&
                                 slot != user->m_GateBall_SparkNum;
            shown = !other.m_GateBall_Start && !waiting;
        }
        const auto i = static_cast<std::size_t>(slot);
        Show(m_MiniMap_BallMesh[i], shown);
        if (shown) {
            PlaceAt(m_MiniMap_BallMesh[i], MiniMap_ChangePos(other.GetBallData().m_Shot_Pos));
        }
    }

    Show(m_MiniMap_TargetImg, user != nullptr);
    Show(m_MiniMap_TargetDir, user != nullptr);
    if (user != nullptr) {
        const _GolfLib::GolfBall& ball = user->GetBallData();
        const Vector3 d = UnitOrZero(ball.m_Taget_Dir);
        // The marker stands for a point 10 m along the aim, not for the place where the ball will
        // stop. A zero aim puts it on the ball itself.
        const Vector3 marker = MiniMap_ChangePos(ball.m_Shot_Pos + d * kTargetDistance);
        PlaceAt(m_MiniMap_TargetImg, marker);
        // Has to follow the ball loop, because the arrow takes its position from the player's
        // mark.
        TurnArrowToward(user->GetSlot(), marker);
        // AngleBetween is unsigned, so the side is added by hand: an aim along +x gives -90 and
        // one along -x gives 90. PlayInfo_Update relies on this sign when it turns the angle back
        // into a direction.
        m_MiniMap_TargetRot = AngleBetween(d, {0.0f, 0.0f, -1.0f});
        if (d.x > 0.0f) {
            m_MiniMap_TargetRot = -m_MiniMap_TargetRot;
        }
    }

    const int nameSize = GateBallPlayText::Board_TeamNameFontSize(lang);
    std::array<int, 2> totals = {};
    for (std::size_t t = 0; t < m_TeamName.size(); ++t) {
        if (Text* name = m_TeamName[t].get()) {
            name->setFontSize(nameSize);
            name->setText(GolfDocment::gTeamName[t]);
        }
    }
    for (int slot = 0; slot < static_cast<int>(m_TeamUser.size()); ++slot) {
        const int score = GolfDocment::gUser.UserData_GetSlot(slot)->m_GateBall_ScoreTotal;
        SetText(m_TeamUser[static_cast<std::size_t>(slot)],
                std::to_string(slot + 1) + " : " + std::to_string(score));
        // Teams alternate by slot: slots 0, 2, 4 and so on, shown as balls 1, 3, 5, add to the
        // first total and the others to the second.
        totals[static_cast<std::size_t>(slot % 2)] += score;
    }
    for (std::size_t t = 0; t < m_TeamScore.size(); ++t) {
        SetText(m_TeamScore[t], std::to_string(totals[t]));
    }
    // At most one icon shows: m_Team false marks the first team as the computer's and true the
    // second, and neither shows while the planner is inactive.
    Show(m_TeamAIIcon[0], GateBallAI::m_Active && !GateBallAI::m_Team);
    Show(m_TeamAIIcon[1], GateBallAI::m_Active && GateBallAI::m_Team);

    std::string playing;
    if (user != nullptr) {
        playing = GolfLangString::BallCircleNumber(user->GetSlot());
        // A spark turn names both balls, striker first, and takes a different closing text from a
        // plain shot.
        if (user->m_GateBall_SparkUse) {
            playing += " ☞ " + GolfLangString::BallCircleNumber(user->m_GateBall_SparkNum) +
                       GateBallPlayText::Board_SparkBlow(lang);
        } else {
            playing += GateBallPlayText::Board_Blow(lang);
        }
    }
    SetText(m_PlayInfo, playing);

    Show(m_HelpText_Mesh, false);
    SetText(m_HelpText_Msg, {});
    m_HelpText_AniTimes = 0.0f;
    Show(m_AI_Mesh, false);
    SetText(m_AI_MsgCap, GateBallPlayText::Board_AIBanner(lang));
    SetText(m_Button_ExitCap, GateBallPlayText::Board_ButtonExit(lang));

    // Runs after the ball loop, since it moves the sparked ball and replaces the mark position set
    // there.
    if (user != nullptr) {
        SparkBallSetup(*user);
    }
    // From here on OnDestroy is responsible for lowering the flag, which is why m_Opened is set
    // together with it.
    GolfDocment::gViewDlg.m_Pop_GateBall_Board = true;
    m_Opened = true;
}

void PopGateBallBoard::OnDestroy() {
    // A board turned away in Start is destroyed as well, with m_Opened still false. Without this
    // test it would clear the flag of the board that is really open.
    if (m_Opened) {
        GolfDocment::gViewDlg.m_Pop_GateBall_Board = false;
    }
}

Vector3 PopGateBallBoard::MiniMap_ChangeImgPos(const Vector3& world) const {
    const _GolfLib::GateBallCourt court =
        _GolfLib::GateBallCourt::ForCourtType(GolfDocment::gPlay.m_GateBall_CourtType);
    // Both axes are negated, so +x on the court points left on the screen and +z points down. A
    // point on the side line at x = m_HalfX lands 353 panel units left of the centre, or 176.5
    // pixels with a board scale of 0.5 and a fit of 1.
    return {world.x * -kMapHalfWidth / court.m_HalfX * mScale * mMainMesh_Scale.x,
            world.z * -kMapHalfHeight / court.m_HalfZ * mScale * mMainMesh_Scale.y, 0.0f};
}

Vector3 PopGateBallBoard::MiniMap_ChangePos(const Vector3& world) const {
    const Vector3 offset = MiniMap_ChangeImgPos(world);
    return {m_MiniMap_ImgPos.x + offset.x, m_MiniMap_ImgPos.y + offset.y, m_MiniMap_ImgPos.z};
}

Vector3 PopGateBallBoard::MiniMap_ChangeWorldPos(const Vector3& screen) const {
    const _GolfLib::GateBallCourt court =
        _GolfLib::GateBallCourt::ForCourtType(GolfDocment::gPlay.m_GateBall_CourtType);
    return {(screen.x - m_MiniMap_ImgPos.x) * court.m_HalfX / -kMapHalfWidth, 0.0f,
            (screen.y - m_MiniMap_ImgPos.y) * court.m_HalfZ / -kMapHalfHeight};
}

void PopGateBallBoard::TurnArrowAlong(Vector2 direction) {
    GameObject* arrow = m_MiniMap_TargetDir.get();
    if (arrow == nullptr) {
        return;
    }
    // Counter-clockwise from screen-up when the direction leans left (or not at all).
    float angle = AngleBetween({direction.x, direction.y, 0.0f}, {0.0f, 1.0f, 0.0f});
    // Positive rotation is counter-clockwise, so a direction to the right needs a negative angle:
    // (1, 0) gives -90 and (-1, 0) gives 90.
    if (direction.x > 0.0f) {
        angle = -angle;
    }
    arrow->transform()->setLocalRotation(Quaternion::Euler({0.0f, 0.0f, angle}));
}

void PopGateBallBoard::TurnArrowToward(int slot, const Vector3& screenTarget) {
    GameObject* arrow = m_MiniMap_TargetDir.get();
    if (arrow == nullptr || !ValidSlot(slot)) {
        return;
    }
    // The arrow moves to the mark before the direction is measured, because the angle has to start
    // from the ball and not from the arrow's former place.
    if (const GameObject* mark = m_MiniMap_BallMesh[static_cast<std::size_t>(slot)].get()) {
        arrow->transform()->setPosition(mark->transform()->position());
    }
    const Vector3 from = arrow->transform()->position();
    TurnArrowAlong({screenTarget.x - from.x, screenTarget.y - from.y});
}

void PopGateBallBoard::CameraBehindBall(const Vector3& shotPos, const Vector3& dir) {
    Camera* camera = GolfDocment::gObjectMgr.m_CamMain.get();
    if (camera == nullptr) {
        return;
    }
    const Vector3 up{0.0f, kCameraHeight, 0.0f};
    // Position and look point are raised by the same 1.1 m, which keeps the view level. With the
    // ball at the origin and dir (0, 0, -1) the camera stands at (0, 1.1, 3.2). dir must have
    // length 1, as a zero one would put the camera on its own look point.
    camera->transform()->setPosition(shotPos - dir * kCameraBack + up);
    camera->transform()->LookAt(shotPos + up);
}

void PopGateBallBoard::OnPointerDown(const PointerEventData& event) {
    if (!m_Opened) {
        return;
    }
    const Vector2 p = event.position;
    const Vector3& low = m_MiniMap_ImgRect[0];
    const Vector3& high = m_MiniMap_ImgRect[2];
    // Corners 0 and 2 are the bottom left and top right, enough to bound the picture; a tap
    // exactly on the edge still counts.
    if (p.x < low.x || p.x > high.x || p.y < low.y || p.y > high.y) {
        return;
    }
    GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    GameObject* arrow = m_MiniMap_TargetDir.get();
    // Taps are ignored in computer turns, where the aim belongs to the planner.
    if (user == nullptr || user->m_AI_State || !GolfDocment::gObjectMgr.m_CamMain.exists() ||
        arrow == nullptr) {
        return;
    }
    const Vector3 from = arrow->transform()->position();
    const Vector2 offset{p.x - from.x, p.y - from.y};
    // A tap on the arrow itself has no direction.
    if (offset.magnitude() <= kArrowDeadZone) {
        return;
    }
    const Vector2 dir = offset.normalized();
    // The marker goes to the tapped point itself, while the stored aim point below is always 10 m
    // from the ball, so the two agree in direction but usually not in distance.
    PlaceAt(m_MiniMap_TargetImg, {p.x, p.y, 0.0f});
    TurnArrowAlong(dir);

    const _GolfLib::GateBallCourt court =
        _GolfLib::GateBallCourt::ForCourtType(GolfDocment::gPlay.m_GateBall_CourtType);
    _GolfLib::GolfBall& ball = user->GetBallData();
    // Undoes the map's separate stretch of each axis before normalising, otherwise the aim would
    // be skewed. With half sizes of 12 and 10, a screen direction of (0.6, 0.8) becomes about
    // (-0.53, 0, -0.85). The board scale and fit are left out because they are equal on both axes
    // and cancel in the unit vector.
    const Vector3 u = UnitOrZero(
        {dir.x * court.m_HalfX / -kMapHalfWidth, 0.0f, dir.y * court.m_HalfZ / -kMapHalfHeight});
    ball.m_Taget_Dir = u;
    ball.m_Taget_Pos = ball.m_Shot_Pos + u * kTargetDistance;
    CameraBehindBall(ball.m_Shot_Pos, u);
    // Must come after m_Taget_Dir is stored, since the sparked ball is laid along that direction.
    SparkBallSetup(*user);
    ButtonClick();
}

void PopGateBallBoard::SparkBallSetup(GolfUser& user) {
    // Outside a spark turn, or with a slot out of range, nothing is moved, so callers can call
    // this after any change of aim.
    const int sparked = user.m_GateBall_SparkNum;
    if (!user.m_GateBall_SparkUse || !ValidSlot(sparked)) {
        return;
    }
    const Vector3 u = UnitXZ(user.GetBallData().m_Taget_Dir);
    // With the striker at (1, 0, 2) and an aim of (0, 0, -1) the sparked ball lies at (1, 0,
    // 1.92).
    const Vector3 p = user.GetBallData().m_Shot_Pos + u * kSparkGap;
    const auto i = static_cast<std::size_t>(sparked);
    _GolfLib::GolfBall& ball = GolfDocment::gUser.UserData_GetSlot(sparked)->GetBallData();
    // The ball's shot and move positions, its minimap mark, its scene object and the stored
    // previous position all receive the same point; a new copy of the position would have to be
    // updated here too.
    ball.m_Shot_Pos = p;
    ball.m_Move_Pos = p;
    PlaceAt(m_MiniMap_BallMesh[i], MiniMap_ChangePos(p));
    if (GameObject* mesh = GolfDocment::gObjectMgr.m_GateBall_BallMesh[i].get()) {
        mesh->transform()->setPosition(p);
    }
    GolfDocment::gPlay.m_GateBall_PrevPos[i] = p;
}

void PopGateBallBoard::Update() {
    if (!m_Opened) {
        return;
    }
    TimeGame_Update();
    TimeUser_Update();
    PlayInfo_Update();
    HelpText_Update();
    // Kept last because it can close the board.
    AI_Update();
}

bool PopGateBallBoard::TimeGame_CheckMeshShow() const {
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    // Both options must be non-zero: a playing time set without a shot clock still shows the
    // no-time caption.
    return option.m_GateBall_TimeUser != 0 && option.m_GateBall_TimeGame != 0;
}

bool PopGateBallBoard::TimeUser_CheckMeshShow() const {
    const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    return user != nullptr &&
           user->GetBallData().GetState() == static_cast<int>(_GolfLib::_BALL_STATE::READY);
}

void PopGateBallBoard::TimeGame_Update() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    if (!TimeGame_CheckMeshShow()) {
        SetText(m_TimeGameCap, GateBallPlayText::Board_NoTime(lang));
        // The reset makes the next counted second differ from the stored one, so the caption is
        // rewritten if the timer comes back.
        m_TimeGameShown = -1;
        return;
    }
    // The option is in minutes and the counter in seconds. With 30 minutes set and 100.5 s played,
    // 1699.5 s are left and the caption reads "28 : 19"; past the limit it stays at zero.
    const float left =
        std::max(static_cast<float>(GolfDocment::gOption.m_GateBall_TimeGame) * 60.0f -
                     GolfDocment::gPlay.m_GateBall_TimeGameCount,
                 0.0f);
    // The text is rebuilt only when the whole second changes, not every frame.
    if (static_cast<int>(left) != m_TimeGameShown) {
        m_TimeGameShown = static_cast<int>(left);
        SetText(m_TimeGameCap, MinutesSeconds(m_TimeGameShown));
    }
}

void PopGateBallBoard::TimeUser_Update() {
    const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    Show(m_TimeUserMesh, user != nullptr);
    if (user == nullptr) {
        return;
    }
    const int clock = GolfDocment::gOption.m_GateBall_TimeUser;
    if (clock == 0) {
        SetText(m_TimeUserCap, GateBallPlayText::Board_NoTime(GolfDocment::gPlay.GetLangMode()));
        return;
    }
    // Unlike the game timer this one shows tenths, so it is written every frame. A 10 s clock with
    // 3.2 s used reads 6.8.
    const float left = std::max(static_cast<float>(clock) - user->m_GateBall_TimeCount, 0.0f);
    SetText(m_TimeUserCap, FormatNumber(left, "0.0"));
}

void PopGateBallBoard::PlayInfo_Update() {
    const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    Camera* camera = GolfDocment::gObjectMgr.m_CamMain.get();
    // The view follows the set-up rotation only while m_Ready_State is 2 and direction set-up is
    // on; otherwise the camera and arrow stay where the last aim left them.
    if (user == nullptr || camera == nullptr || GolfDocment::m_SenData.m_Ready_State != 2 ||
        !GolfDocment::gPlay.m_GateBall_SetupDirection) {
        return;
    }
    float a = m_MiniMap_TargetRot - GolfDocment::gPlay.m_GateBall_SetDirRot;
    // Takes the shorter way round: 270 becomes -90 and 200 becomes -160.
    a = std::remainder(a, 360.0f);  // into -180..180
    const float r = a * Mathf::Deg2Rad;
    const Vector3 v{-std::sin(r), 0.0f, -std::cos(r)};  // (0, 0, -1) turned by a
    CameraBehindBall(user->GetBallData().m_Shot_Pos, v);
    const _GolfLib::GateBallCourt court =
        _GolfLib::GateBallCourt::ForCourtType(GolfDocment::gPlay.m_GateBall_CourtType);
    // Each component is scaled as in MiniMap_ChangeImgPos, so the arrow matches the stretched map.
    // The ball's stored aim is not written here.
    TurnArrowAlong({v.x * -kMapHalfWidth / court.m_HalfX, v.z * -kMapHalfHeight / court.m_HalfZ});
}

void PopGateBallBoard::HelpText_Update() {
    const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr || user->m_AI_State || !GolfDocment::gOption.m_HelpText1) {
        Show(m_HelpText_Mesh, false);
        return;
    }
    // The condition tests whether Step gave an answer, not whether that answer is true. A false
    // answer still enters and hides the text, and only the restart frame leaves it untouched.
    if (const auto show = HelpTextBlink::Step(m_HelpText_AniTimes, GolfDocment::gPlay.m_TimeMove,
                                              kHelpShowTime, kHelpCycleTime)) {
        Show(m_HelpText_Mesh, *show);
    }
    SetText(m_HelpText_Msg, GateBallPlayText::Board_HelpText(GolfDocment::gPlay.GetLangMode()));
}

void PopGateBallBoard::AI_Update() {
    GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr || !user->m_AI_State) {
        return;
    }
    const float step = GolfDocment::gPlay.m_TimeMove;
    m_AI_AniTimes += step;
    if (m_AI_AniTimes < kBannerShowTime) {
        Show(m_AI_Mesh, true);
    } else if (m_AI_AniTimes < kBannerCycleTime) {
        Show(m_AI_Mesh, false);
    } else {
        // The restart frame does not touch the banner, which shows again on the next frame.
        m_AI_AniTimes = 0.0f;
    }
    // State 1 waits to show the aim and state 2 waits to close. The counter returns to zero at
    // each change, so the second delay runs from the moment the aim appeared, and the else keeps
    // both from happening in one frame.
    GateBallAI::m_Play_TimeCount += step;
    if (GateBallAI::m_Play_State == 1 &&
        GateBallAI::m_Play_TimeCount > GateBallAI::m_Play_TimeCheck1) {
        GateBallAI::m_Play_TimeCount = 0.0f;
        GateBallAI::m_Play_State = 2;
        AI_EventTaget(*user);
    } else if (GateBallAI::m_Play_State == 2 &&
               GateBallAI::m_Play_TimeCount > GateBallAI::m_Play_TimeCheck2) {
        GateBallAI::m_Play_TimeCount = 0.0f;
        GateBallAI::m_Play_State = 3;
        AI_EventButton();
    }
}

void PopGateBallBoard::AI_EventTaget(GolfUser& user) {
    ButtonClick();
    _GolfLib::GolfBall& ball = user.GetBallData();
    ball.m_Taget_Pos = GateBallAI::m_Shot_TagetPos;
    ball.m_Taget_Dir = GateBallAI::m_Shot_TagetDir;
    // The marker uses the planner's own target point, not the fixed 10 m used at opening.
    const Vector3 marker = MiniMap_ChangePos(ball.m_Taget_Pos);
    Show(m_MiniMap_TargetImg, true);
    PlaceAt(m_MiniMap_TargetImg, marker);
    TurnArrowToward(user.GetSlot(), marker);
    // A plan with no aim leaves the camera where it is rather than looking at its own place.
    const Vector3 u = UnitXZ(ball.m_Taget_Dir);
    if (u != Vector3::zero()) {
        CameraBehindBall(ball.m_Shot_Pos, u);
    }
    SparkBallSetup(user);
}

void PopGateBallBoard::AI_EventButton() {
    ButtonClick();
    Close();
}

void PopGateBallBoard::ButClick_Exit() {
    const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // In a computer turn the button has no effect, as the board closes itself through
    // AI_EventButton.
    if (!m_Opened || user == nullptr || user->m_AI_State) {
        return;
    }
    ButtonClick();
    Close();
}

void PopGateBallBoard::Close() {
    // The scene handle is read from the object before the object is destroyed, because the unload
    // after it needs that handle.
    const Scene own{gameObject()->sceneHandle(), kScene, true};
    Object::Destroy(gameObject());
    SceneManager::UnloadScene(own);
}
