/*
 * Judges a gateball shot after the balls have stopped and writes the verdict into the play log.
 * BallStateStop_GateCourt1 picks one of four situations from the striker's flags: starting,
 * sparking, playing from outside the court, or playing inside it. The chosen branch settles the
 * striker's score, bonus and in or out state, then usually settles the other balls. The flags it
 * leaves behind steer the next judgement. Gate and goal results are settled before balls are put
 * back or sent out, because a finished ball must drop out of those later passes.
 */
#include "gateball/GateBallProcessor_BallMain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "gateball/GateBallResultText.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "play/GateBallCourt.h"
#include "services/GameDebug.h"
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"

using _GameLib::GameDebug;
using _GameLib::GameTextMgr;
using _GolfLib::_GATEBALL_TEXT;
using _GolfLib::GateBallCourt;
using _GolfLib::GateBallResultText;
using _GolfLib::GolfBall;
using _GolfLib::GolfDef;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfLangString;
using _GolfLib::GolfUser;
using _GolfLib::GolfUtil;

namespace {

constexpr const char* kSparkArrow = " ☞ ";  // between the striker and the sparked ball

std::string Text(int lang, _GATEBALL_TEXT key) {
    return std::string(GateBallResultText::Get(lang, key));
}

std::string Num(int slot) {
    return GolfLangString::BallCircleNumber(slot);
}

// The result may be null for a slot without a player, so a caller either tests it or uses a slot
// that OtherSlots has already tested.
GolfUser* User(int slot) {
    return GolfDocment::gUser.UserData_GetSlot(slot);
}

// Rejects negative slots before they are cast to an unsigned array index, where -1 would become a
// huge number.
bool ValidSlot(int slot) {
    return slot >= 0 && slot < GolfDef::USER_MAX;
}

// A result line goes into the play log with index 0 and into the developer log.
void AddLine(GameTextMgr& log, const std::string& text) {
    log.List_Add(0, text);
    GameDebug::Log(text);
}

void AddLine(GameTextMgr& log, int lang, _GATEBALL_TEXT key) {
    AddLine(log, Text(lang, key));
}

void AddSeparator(GameTextMgr& log) {
    log.List_LineAdd40();
    // Reads back the line just added, so the developer log shows the same separator as the play
    // log.
    GameDebug::Log(log.m_List.back().m_String);
}

// A list pass's line: the key, then the ball numbers with " , " between two and " " after the
// last. The first list line of a judgement comes after a separator.
void AddList(GameTextMgr& log, int lang, _GATEBALL_TEXT key, const std::vector<int>& slots) {
    // Returning before the separator is written keeps a pass that found no balls from leaving a
    // bare line in the log.
    if (slots.empty()) {
        return;
    }
    // m_Check1 remembers that the separator is already there, so several list passes of one
    // judgement share it.
    if (!log.m_Check1) {
        AddSeparator(log);
        log.m_Check1 = true;
    }
    std::string line = Text(lang, key);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0) {
            line += " , ";
        }
        line += Num(slots[i]);
    }
    line += " ";
    AddLine(log, line);
}

// Writes the ball's three positions and moves its object and mark there.
void PlaceBall(GolfUser& user, const Vector3& pos) {
    GolfBall& ball = user.m_BallData;
    ball.m_Move_Pos = pos;
    ball.m_Shot_Pos = pos;
    ball.m_Stop_Pos = pos;
    // The position data is already updated at this point; a user with an invalid slot just has no
    // scene objects to move.
    if (!ValidSlot(user.m_Slot)) {
        return;
    }
    const auto slot = static_cast<std::size_t>(user.m_Slot);
    _GolfLib::GolfObjectMgr& objects = GolfDocment::gObjectMgr;
    if (GameObject* mesh = objects.m_GateBall_BallMesh[slot].get()) {
        mesh->transform()->setPosition(pos);
    }
    if (GameObject* mark = objects.m_GateBall_BallMark[slot].get()) {
        mark->transform()->setPosition(pos);
    }
}

// Back where the ball lay when the turn was readied, and in the court.
void PlaceBallPrev(GolfUser& other) {
    other.m_GateBall_OutLine1 = false;
    other.m_GateBall_OutLine2 = false;
    // The array is indexed by m_Slot without a range check, so the user must hold a valid slot.
    PlaceBall(other, GolfDocment::gPlay.m_GateBall_PrevPos[static_cast<std::size_t>(other.m_Slot)]);
}

// Entries 0 to 2 stand for gates 1 to 3 and entry 3 for the goal pole. The points are assigned,
// not added, so scoring the same gate twice changes nothing, and passing 0 takes the point back.
// The total is refreshed on the spot.
void SetScore(GolfUser& user, int entry, int points) {
    user.m_GateBall_ScoreTable[static_cast<std::size_t>(entry)] = points;
    user.GateBall_Score_SetTotal();
}

// The goal pole is worth 2 points. Setting m_GateBall_Finish also makes InPlayAndMoved reject the
// ball, so later passes neither return it nor send it out.
void SetFinish(GolfUser& user) {
    user.m_GateBall_Finish = true;
    SetScore(user, 3, 2);
}

// OutLine1 is the flag that sends the player's next judgement to BallStateStop_GateOutLine, while
// OutLine2 is read as the outcome of a single shot. The ball is not moved here; callers that want
// it at the line call one of the drop methods as well.
void SetOut(GolfUser& user) {
    user.m_GateBall_OutLine1 = true;
    user.m_GateBall_OutLine2 = false;
    user.m_GateBall_HitBonus = 0;
}

// Erases the number of the sparked ball, so whatever still needs m_GateBall_SparkNum has to run or
// copy it first.
void ClearSpark(GolfUser& user) {
    user.m_GateBall_SparkNum = -1;
    user.m_GateBall_SparkUse = false;
    user.GateBall_SparkListClear1();
    user.GateBall_SparkListClear2();
}

// The slots of the other players, ascending, whose records exist and pass `taken`; `skip` is
// left out as well (-1 leaves out nobody else).
std::vector<int> OtherSlots(const GolfUser& user, int skip,
                            const std::function<bool(const GolfUser&)>& taken) {
    // Slots are gathered first and acted on afterwards, so one list serves both the changes to the
    // balls and the log line. Null records are filtered out, which lets callers dereference
    // User(slot) for the returned slots.
    std::vector<int> slots;
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        const GolfUser* other = User(slot);
        if (slot == user.m_Slot || slot == skip || other == nullptr || !taken(*other)) {
            continue;
        }
        slots.push_back(slot);
    }
    return slots;
}

// A ball without a move event has nothing to undo or to judge, and a finished ball is no longer on
// the court.
bool InPlayAndMoved(const GolfUser& u) {
    return u.m_Enable_Play && !u.m_GateBall_Finish && u.m_GateBall_MoveEvent;
}

// Moved balls of the others that `taken` picks go back where they lay.
void OthersBack(const GolfUser& user, GameTextMgr& log, int lang, _GATEBALL_TEXT key,
                const std::function<bool(const GolfUser&)>& taken) {
    const std::vector<int> slots = OtherSlots(user, -1, taken);
    for (const int slot : slots) {
        PlaceBallPrev(*User(slot));
    }
    AddList(log, lang, key, slots);
}

// Gate 2, gate 3 and the goal pole reached by the other balls score for their own players.
void OthersGatePass(const GolfUser& user, int skip, GameTextMgr& log, int lang) {
    struct Pass {
        std::size_t gate;
        _GATEBALL_TEXT key;
    };
    // The first number serves both as index into m_GateBall_GatePass and as score entry. Gate 1
    // (index 0) is absent because it is settled only in the player's own start turn.
    constexpr Pass kPasses[] = {{1, _GATEBALL_TEXT::LIST_GATE2},
                                {2, _GATEBALL_TEXT::LIST_GATE3},
                                {3, _GATEBALL_TEXT::LIST_FINISH}};
    // One ball can appear in more than one round. If it passes gate 2 and gate 3 in the same shot
    // it gets a point in entry 1 and another in entry 2, and shows up in two log lines.
    for (const Pass& pass : kPasses) {
        const std::vector<int> slots = OtherSlots(user, skip, [&pass](const GolfUser& u) {
            return u.m_GateBall_MoveEvent && u.m_GateBall_GatePass[pass.gate];
        });
        for (const int slot : slots) {
            GolfUser& other = *User(slot);
            // Reaching the goal pole ends the ball's game, so its bonus strokes are dropped as
            // well.
            if (pass.gate == 3) {
                other.m_GateBall_HitBonus = 0;
                SetFinish(other);
            } else {
                SetScore(other, static_cast<int>(pass.gate), 1);
            }
        }
        AddList(log, lang, pass.key, slots);
    }
}

// Other balls that left the court in this shot, unless their movement was void.
void OthersOut(GateBallProcessor_BallMain& main, const GolfUser& user, int skip, GameTextMgr& log,
               int lang) {
    // Relies on the earlier passes: a ball that has just finished fails InPlayAndMoved, and a ball
    // already put back has OutLine2 cleared.
    const std::vector<int> slots = OtherSlots(user, skip, [](const GolfUser& u) {
        return InPlayAndMoved(u) && !u.m_GateBall_MoveNullity && u.m_GateBall_OutLine2;
    });
    for (const int slot : slots) {
        GolfUser& other = *User(slot);
        other.m_GateBall_OutLine1 = true;
        other.m_GateBall_OutLine2 = true;
        other.m_GateBall_HitBonus = 0;
        // Places the ball at the line nearest to where it came to rest, so its m_Move_Pos must
        // still be the resting position of this shot.
        main.GateBall_BallDropOutLine(other);
    }
    AddList(log, lang, _GATEBALL_TEXT::LIST_OUT, slots);
}

// The player's own gate 2 and gate 3 of this shot; true when either was passed.
bool OwnGatePasses(GolfUser& user, GameTextMgr& log, int lang) {
    bool passed = false;
    if (user.m_GateBall_GatePass[1]) {
        AddLine(log, lang, _GATEBALL_TEXT::GATE2_PASS);
        SetScore(user, 1, 1);
        passed = true;
    }
    if (user.m_GateBall_GatePass[2]) {
        AddLine(log, lang, _GATEBALL_TEXT::GATE3_PASS);
        SetScore(user, 2, 1);
        passed = true;
    }
    return passed;
}

// The ball starts over: no touch right, no gate 1, no bonus, in the court on the start point.
void SendToStart(GateBallProcessor_BallMain& main, const GolfHole& hole, GolfUser& user) {
    user.m_GateBall_Touch = false;
    user.m_GateBall_Start = true;
    SetScore(user, 0, 0);
    user.m_GateBall_HitBonus = 0;
    user.m_GateBall_OutLine1 = false;
    user.m_GateBall_OutLine2 = false;
    main.GateBall_BallDropStart(hole, user);
}

// A spark foul: the sparked ball's result and the other balls still count, the striker's ball
// goes out of the court from `placeFrom` and the spark turn ends.
void SparkFoul(GateBallProcessor_BallMain& main, const GolfHole& hole, GolfUser& user,
               GameTextMgr& log, int lang, _GATEBALL_TEXT foul, const Vector3 placeFrom) {
    AddSeparator(log);
    AddLine(log, lang, foul);
    AddLine(log, lang, _GATEBALL_TEXT::OUT);
    // These four calls read the spark number and the waiting list, so they must come before
    // ClearSpark. The waiting balls go back before the out pass, which then no longer sees them as
    // out.
    main.BallStateStop_GateSpark_SetSparkBallPass(hole, user, log, lang);
    main.BallStateStop_GateSpark_SetPrevList(hole, user, log, lang);
    main.BallStateStop_GateSpark_SetNextBallGate(hole, user, log, lang);
    main.BallStateStop_GateSpark_SetNextBallOut(hole, user, log, lang);
    SetOut(user);
    ClearSpark(user);
    // placeFrom is passed by value, so it cannot change when the striker's own positions are
    // overwritten by the drop.
    main.GateBall_BallDropOutLinePos(user, placeFrom);
}

}  // namespace

// The order of the tests matters. A starting ball is handled as such whatever its other flags say,
// and a spark turn takes precedence over the out flag. Each branch updates these flags: after a
// gate 1 pass that stays in the court, for example, Start and OutLine1 are false, so the next shot
// that is not a spark is judged by BallStateStop_GateInBall.
void GateBallProcessor_BallMain::BallStateStop_GateCourt1(const GolfHole& hole, GolfUser& user,
                                                          GolfBall& /*ball*/) {
    GameTextMgr& log = GolfDocment::gPlay.m_GateBall_Result;
    const int lang = GolfDocment::gPlay.GetLangMode();
    // The log holds one judgement at a time; the old lines must go before a branch writes its
    // header.
    log.Clear();
    if (user.m_GateBall_Start) {
        BallStateStop_GateStart(hole, user, log, lang);
    } else if (user.m_GateBall_SparkUse) {
        BallStateStop_GateSpark(hole, user, log, lang);
    } else if (user.m_GateBall_OutLine1) {
        BallStateStop_GateOutLine(hole, user, log, lang);
    } else {
        BallStateStop_GateInBall(hole, user, log, lang);
    }
    // Created last, when the log is already filled with the verdict.
    Resources::Instantiate(kResultBanner);
}

void GateBallProcessor_BallMain::BallStateStop_GateStart(const GolfHole& hole, GolfUser& user,
                                                         GameTextMgr& log, int lang) {
    AddLine(log, Num(user.m_Slot) + Text(lang, _GATEBALL_TEXT::HEADER_START));
    // Running out of time outranks a gate pass made with the same shot.
    if (user.m_GateBall_TimeOver) {
        BallStateStop_GateStart_TimeOver(hole, user, log, lang);
    } else if (user.m_GateBall_GatePass[0]) {
        BallStateStop_GateStart_GateYes(hole, user, log, lang);
    } else {
        BallStateStop_GateStart_GateNo(hole, user, log, lang);
    }
}

void GateBallProcessor_BallMain::BallStateStop_GateStart_TimeOver(const GolfHole& hole,
                                                                  GolfUser& user, GameTextMgr& log,
                                                                  int lang) {
    AddLine(log, lang, _GATEBALL_TEXT::TIMEOUT);
    AddLine(log, lang, _GATEBALL_TEXT::TO_START);
    SendToStart(*this, hole, user);
}

// The gate 1 point and the touch right are kept even when the ball then rolls out of the court.
// Staying in earns one further stroke; rolling out earns none and places the ball at the nearest
// line.
void GateBallProcessor_BallMain::BallStateStop_GateStart_GateYes(const GolfHole& hole,
                                                                 GolfUser& user, GameTextMgr& log,
                                                                 int lang) {
    AddLine(log, lang, _GATEBALL_TEXT::GATE1_PASS);
    user.m_GateBall_Touch = true;
    user.m_GateBall_Start = false;
    SetScore(user, 0, 1);
    if (user.m_GateBall_OutLine2) {
        AddLine(log, lang, _GATEBALL_TEXT::OUT);
        SetOut(user);
        GateBall_BallDropOutLine(user);
    } else {
        AddLine(log, lang, _GATEBALL_TEXT::IN_START);
        // Assigned rather than added, so the striker has exactly one stroke whatever was left
        // before.
        user.m_GateBall_HitBonus = 1;
        user.m_GateBall_OutLine1 = false;
        user.m_GateBall_OutLine2 = false;
    }
    BallStateStop_GateStart_SetBallPrev(hole, user, log, lang);
}

void GateBallProcessor_BallMain::BallStateStop_GateStart_GateNo(const GolfHole& hole,
                                                                GolfUser& user, GameTextMgr& log,
                                                                int lang) {
    AddLine(log, lang, _GATEBALL_TEXT::GATE1_FAIL);
    AddLine(log, lang, _GATEBALL_TEXT::TO_START);
    SendToStart(*this, hole, user);
    BallStateStop_GateStart_SetBallPrev(hole, user, log, lang);
}

void GateBallProcessor_BallMain::BallStateStop_GateSpark(const GolfHole& hole, GolfUser& user,
                                                         GameTextMgr& log, int lang) {
    AddLine(log, Num(user.m_Slot) + kSparkArrow + Num(user.m_GateBall_SparkNum) +
                     Text(lang, _GATEBALL_TEXT::HEADER_SPARK));
    // On a timeout the sparked ball is not judged at all; its number is only logged with the
    // SET_LOCATION text.
    if (user.m_GateBall_TimeOver) {
        BallStateStop_GateSpark_TimeOver(hole, user, log, lang);
    } else {
        BallStateStop_GateSpark_Normal(hole, user, log, lang);
    }
}

void GateBallProcessor_BallMain::BallStateStop_GateSpark_TimeOver(const GolfHole& /*hole*/,
                                                                  GolfUser& user, GameTextMgr& log,
                                                                  int lang) {
    // Copied because ClearSpark resets the field to -1 before the last log line needs it.
    const int sparkSlot = user.m_GateBall_SparkNum;
    AddSeparator(log);
    AddLine(log, lang, _GATEBALL_TEXT::TIMEOUT);
    AddLine(log, lang, _GATEBALL_TEXT::OUT);
    user.m_GateBall_HitBonus = 0;
    user.m_GateBall_OutLine1 = true;
    user.m_GateBall_OutLine2 = true;
    ClearSpark(user);
    GateBall_BallDropOutLine(user);
    AddSeparator(log);
    AddLine(log, Num(sparkSlot) + Text(lang, _GATEBALL_TEXT::SET_LOCATION));
}

// Looks for the two fouls first. The striker's ball touching the sparked ball is tested before the
// distance, so a ball that was touched and also stayed close is reported as a touch foul. Only
// without a foul is the spark judged as valid.
void GateBallProcessor_BallMain::BallStateStop_GateSpark_Normal(const GolfHole& hole,
                                                                GolfUser& user, GameTextMgr& log,
                                                                int lang) {
    const int sparkSlot = user.m_GateBall_SparkNum;
    const GolfUser* spark = User(sparkSlot);
    if (user.m_GateBall_CollBallListCheck(sparkSlot)) {
        // The collision list belongs to the striker, so this asks whether the striker's own ball
        // met the sparked one.
        BallStateStop_GateSpark_NormalTouch(hole, user, log, lang);
    } else if (spark != nullptr && !spark->m_GateBall_OutLine2 &&
               GolfUtil::Distance3D_XZ(user.m_BallData.m_Move_Pos, spark->m_BallData.m_Move_Pos) <=
                   kSparkDistance) {
        BallStateStop_GateSpark_NormalDist(hole, user, log, lang);
    } else {
        BallStateStop_GateSpark_NormalInOut(hole, user, log, lang);
    }
}

void GateBallProcessor_BallMain::BallStateStop_GateSpark_NormalTouch(const GolfHole& hole,
                                                                     GolfUser& user,
                                                                     GameTextMgr& log, int lang) {
    // The striker's ball is taken out from m_GateBall_MoveNullityPos, not from where it rolled to,
    // whereas the distance foul uses its resting position.
    SparkFoul(*this, hole, user, log, lang, _GATEBALL_TEXT::SPARK_FOUL_TOUCH,
              user.m_GateBall_MoveNullityPos);
}

void GateBallProcessor_BallMain::BallStateStop_GateSpark_NormalDist(const GolfHole& hole,
                                                                    GolfUser& user,
                                                                    GameTextMgr& log, int lang) {
    SparkFoul(*this, hole, user, log, lang, _GATEBALL_TEXT::SPARK_FOUL_DIST,
              user.m_BallData.m_Move_Pos);
}

// Unlike a foul, this leaves the striker's bonus, out flags and spark fields as they are and does
// not put the waiting balls back. The sparked ball comes first, then gates before outs for the
// rest.
void GateBallProcessor_BallMain::BallStateStop_GateSpark_NormalInOut(const GolfHole& hole,
                                                                     GolfUser& user,
                                                                     GameTextMgr& log, int lang) {
    BallStateStop_GateSpark_SetSparkBallPass(hole, user, log, lang);
    BallStateStop_GateSpark_SetNextBallGate(hole, user, log, lang);
    BallStateStop_GateSpark_SetNextBallOut(hole, user, log, lang);
}

void GateBallProcessor_BallMain::BallStateStop_GateOutLine(const GolfHole& hole, GolfUser& user,
                                                           GameTextMgr& log, int lang) {
    AddLine(log, Num(user.m_Slot) + Text(lang, _GATEBALL_TEXT::HEADER_OUTLINE));
    if (user.m_GateBall_TimeOver) {
        BallStateStop_GateOutLine_TimeOver(hole, user, log, lang);
    } else if (!user.m_GateBall_CollBallList.empty()) {
        BallStateStop_GateOutLine_BallTouch(hole, user, log, lang);
    } else {
        BallStateStop_GateOutLine_Normal(hole, user, log, lang);
    }
}

void GateBallProcessor_BallMain::BallStateStop_GateOutLine_TimeOver(const GolfHole& /*hole*/,
                                                                    GolfUser& user,
                                                                    GameTextMgr& log, int lang) {
    AddLine(log, lang, _GATEBALL_TEXT::TIMEOUT);
    AddLine(log, lang, _GATEBALL_TEXT::OUT);
    // Sets flags only; the ball's position is left unchanged.
    SetOut(user);
}

void GateBallProcessor_BallMain::BallStateStop_GateOutLine_BallTouch(const GolfHole& hole,
                                                                     GolfUser& user,
                                                                     GameTextMgr& log, int lang) {
    AddLine(log, lang, _GATEBALL_TEXT::BLOW_FOUL);
    AddLine(log, lang, _GATEBALL_TEXT::OUT);
    SetOut(user);
    GateBall_BallDropOutLine(user);
    // Undoes the move of every other ball still in play, not just of those whose movement was
    // marked void.
    BallStateStop_GateOutLine_SetBallPrev(hole, user, log, lang);
}

void GateBallProcessor_BallMain::BallStateStop_GateOutLine_Normal(const GolfHole& /*hole*/,
                                                                  GolfUser& user, GameTextMgr& log,
                                                                  int lang) {
    if (user.m_GateBall_OutLine2) {
        AddLine(log, lang, _GATEBALL_TEXT::OUT);
        SetOut(user);
        // The ball may never have come into play, so the side is chosen from both the shot and the
        // stop position instead of the stop position alone.
        BallStateStop_GateOutLine_CheckOutBall(user);
        return;
    }
    AddLine(log, lang, _GATEBALL_TEXT::IN_COURT);
    // Coming back into the court uses up the shot and gives no further stroke. With OutLine1
    // cleared the player's next shot is judged as one from inside.
    user.m_GateBall_HitBonus = 0;
    user.m_GateBall_OutLine1 = false;
    user.m_GateBall_OutLine2 = false;
}

void GateBallProcessor_BallMain::BallStateStop_GateInBall(const GolfHole& hole, GolfUser& user,
                                                          GameTextMgr& log, int lang) {
    AddLine(log, Num(user.m_Slot) + Text(lang, _GATEBALL_TEXT::HEADER_INBALL));
    // The chain runs from the strongest result to the weakest. The goal pole is tested before the
    // double touch and before the out flag, so a ball that hits the pole and then rolls out is
    // still finished.
    if (user.m_GateBall_TimeOver) {
        BallStateStop_GateInBall_TimeOver(hole, user, log, lang);
    } else if (user.m_GateBall_GatePass[3]) {
        BallStateStop_GateInBall_Finish(hole, user, log, lang);
    } else if (user.GateBall_DoubleTouch()) {
        BallStateStop_GateInBall_DoubleTouch(hole, user, log, lang);
    } else if (user.m_GateBall_OutLine2) {
        BallStateStop_GateInBall_BallOut(hole, user, log, lang);
    } else {
        BallStateStop_GateInBall_BallIn(hole, user, log, lang);
    }
}

void GateBallProcessor_BallMain::BallStateStop_GateInBall_TimeOver(const GolfHole& /*hole*/,
                                                                   GolfUser& user, GameTextMgr& log,
                                                                   int lang) {
    AddLine(log, lang, _GATEBALL_TEXT::TIMEOUT);
    AddLine(log, lang, _GATEBALL_TEXT::OUT);
    user.m_GateBall_OutLine1 = true;
    user.m_GateBall_OutLine2 = true;
    GateBall_BallDropOutLine(user);
}

void GateBallProcessor_BallMain::BallStateStop_GateInBall_Finish(const GolfHole& hole,
                                                                 GolfUser& user, GameTextMgr& log,
                                                                 int lang) {
    AddLine(log, lang, _GATEBALL_TEXT::FINISH);
    user.m_GateBall_HitBonus = 0;
    SetFinish(user);
    // Gate passes come first so that another ball reaching the goal pole is marked finished before
    // the two passes that follow choose their balls.
    BallStateStop_GateInBall_SetGatePass(hole, user, log, lang);
    BallStateStop_GateInBall_SetBallPrev(hole, user, log, lang);
    BallStateStop_GateInBall_SetBallOut(hole, user, log, lang);
}

void GateBallProcessor_BallMain::BallStateStop_GateInBall_DoubleTouch(const GolfHole& hole,
                                                                      GolfUser& user,
                                                                      GameTextMgr& log, int lang) {
    AddLine(log, lang, _GATEBALL_TEXT::TOUCH_FOUL);
    // The points for gates 2 and 3 stand despite the foul; the bonus stroke does not, since it is
    // set to 0 below.
    OwnGatePasses(user, log, lang);
    AddLine(log, lang, _GATEBALL_TEXT::OUT);
    user.m_GateBall_HitBonus = 0;
    user.m_GateBall_OutLine1 = true;
    user.m_GateBall_OutLine2 = true;
    // The striker goes out from m_GateBall_MoveNullityPos, where BallStateStop_GateInBall_BallOut
    // uses the place the ball rolled to.
    GateBall_BallDropOutLinePos(user, user.m_GateBall_MoveNullityPos);
    BallStateStop_GateInBall_SetGatePass(hole, user, log, lang);
    BallStateStop_GateInBall_SetBallPrev(hole, user, log, lang);
    BallStateStop_GateInBall_SetBallOut(hole, user, log, lang);
}

void GateBallProcessor_BallMain::BallStateStop_GateInBall_BallOut(const GolfHole& hole,
                                                                  GolfUser& user, GameTextMgr& log,
                                                                  int lang) {
    OwnGatePasses(user, log, lang);
    AddLine(log, lang, _GATEBALL_TEXT::OUT);
    user.m_GateBall_HitBonus = 0;
    user.m_GateBall_OutLine1 = true;
    user.m_GateBall_OutLine2 = true;
    GateBall_BallDropOutLine(user);
    BallStateStop_GateInBall_SetGatePass(hole, user, log, lang);
    BallStateStop_GateInBall_SetBallPrev(hole, user, log, lang);
    BallStateStop_GateInBall_SetBallOut(hole, user, log, lang);
}

void GateBallProcessor_BallMain::BallStateStop_GateInBall_BallIn(const GolfHole& hole,
                                                                 GolfUser& user, GameTextMgr& log,
                                                                 int lang) {
    // The bonus for gates and the one for touched balls add up. A shot through gate 2 that also
    // touches two balls adds 1 here and 1 in BallStateStop_GateInBall_SetBallTouch, so 2 in total
    // and not 3.
    if (OwnGatePasses(user, log, lang)) {
        user.m_GateBall_HitBonus += 1;
    }
    AddLine(log, lang, _GATEBALL_TEXT::IN_COURT);
    user.m_GateBall_OutLine1 = false;
    user.m_GateBall_OutLine2 = false;
    BallStateStop_GateInBall_SetGatePass(hole, user, log, lang);
    BallStateStop_GateInBall_SetBallPrev(hole, user, log, lang);
    BallStateStop_GateInBall_SetBallOut(hole, user, log, lang);
    BallStateStop_GateInBall_SetBallTouch(hole, user, log, lang);
}

void GateBallProcessor_BallMain::BallStateStop_GateStart_SetBallPrev(const GolfHole& /*hole*/,
                                                                     GolfUser& user,
                                                                     GameTextMgr& log, int lang) {
    // A ball that was moved by a starting shot goes back, except when its own
    // m_GateBall_StartGatePass1 flag is set.
    OthersBack(user, log, lang, _GATEBALL_TEXT::LIST_BACK_START,
               [](const GolfUser& u) { return InPlayAndMoved(u) && !u.m_GateBall_StartGatePass1; });
}

void GateBallProcessor_BallMain::BallStateStop_GateOutLine_SetBallPrev(const GolfHole& /*hole*/,
                                                                       GolfUser& user,
                                                                       GameTextMgr& log, int lang) {
    OthersBack(user, log, lang, _GATEBALL_TEXT::LIST_BACK, InPlayAndMoved);
}

void GateBallProcessor_BallMain::BallStateStop_GateInBall_SetBallPrev(const GolfHole& /*hole*/,
                                                                      GolfUser& user,
                                                                      GameTextMgr& log, int lang) {
    // Ordinary moves inside the court stand; only balls whose movement was marked void return.
    OthersBack(user, log, lang, _GATEBALL_TEXT::LIST_BACK,
               [](const GolfUser& u) { return InPlayAndMoved(u) && u.m_GateBall_MoveNullity; });
}

void GateBallProcessor_BallMain::BallStateStop_GateSpark_SetPrevList(const GolfHole& /*hole*/,
                                                                     GolfUser& user,
                                                                     GameTextMgr& log, int lang) {
    std::vector<int> slots;
    // Covers the balls in the striker's first spark list. The sparked ball is left out because
    // BallStateStop_GateSpark_SetSparkBallPass has already judged it, and its result must not be
    // undone.
    for (const int slot : user.m_GateBall_SparkList1) {
        GolfUser* waiting = User(slot);
        if (slot == user.m_Slot || slot == user.m_GateBall_SparkNum || waiting == nullptr) {
            continue;
        }
        PlaceBallPrev(*waiting);
        slots.push_back(slot);
    }
    AddList(log, lang, _GATEBALL_TEXT::LIST_SPARK_WAIT, slots);
}

void GateBallProcessor_BallMain::BallStateStop_GateSpark_SetSparkBallPass(const GolfHole& /*hole*/,
                                                                          GolfUser& user,
                                                                          GameTextMgr& log,
                                                                          int lang) {
    // Needs a spark number that has not been cleared yet; without a matching player the method
    // writes nothing, not even the separator.
    GolfUser* spark = User(user.m_GateBall_SparkNum);
    if (spark == nullptr) {
        return;
    }
    AddSeparator(log);
    AddLine(log, lang, _GATEBALL_TEXT::SPARK_BALL_RESULT);
    if (spark->m_GateBall_GatePass[1]) {
        AddLine(log, lang, _GATEBALL_TEXT::GATE2_PASS);
        SetScore(*spark, 1, 1);
    }
    if (spark->m_GateBall_GatePass[2]) {
        AddLine(log, lang, _GATEBALL_TEXT::GATE3_PASS);
        SetScore(*spark, 2, 1);
    }
    if (spark->m_GateBall_GatePass[3]) {
        AddLine(log, lang, _GATEBALL_TEXT::FINISH);
        SetFinish(*spark);
    }
    // A finished ball gets no in or out line and is not placed at the line, even if it rolled out
    // after touching the pole.
    if (spark->m_GateBall_Finish) {
        return;
    }
    if (!spark->m_GateBall_OutLine2) {
        AddLine(log, lang, _GATEBALL_TEXT::IN_START);
        return;
    }
    AddLine(log, lang, _GATEBALL_TEXT::OUT);
    spark->m_GateBall_OutLine1 = true;
    spark->m_GateBall_OutLine2 = true;
    GateBall_BallDropOutLine(*spark);
}

void GateBallProcessor_BallMain::BallStateStop_GateSpark_SetNextBallGate(const GolfHole& /*hole*/,
                                                                         GolfUser& user,
                                                                         GameTextMgr& log,
                                                                         int lang) {
    // The sparked ball is skipped here and in the out pass because its own result was logged
    // separately; otherwise it would be listed twice.
    OthersGatePass(user, user.m_GateBall_SparkNum, log, lang);
}

void GateBallProcessor_BallMain::BallStateStop_GateInBall_SetGatePass(const GolfHole& /*hole*/,
                                                                      GolfUser& user,
                                                                      GameTextMgr& log, int lang) {
    OthersGatePass(user, -1, log, lang);
}

void GateBallProcessor_BallMain::BallStateStop_GateSpark_SetNextBallOut(const GolfHole& /*hole*/,
                                                                        GolfUser& user,
                                                                        GameTextMgr& log,
                                                                        int lang) {
    OthersOut(*this, user, user.m_GateBall_SparkNum, log, lang);
}

void GateBallProcessor_BallMain::BallStateStop_GateInBall_SetBallOut(const GolfHole& /*hole*/,
                                                                     GolfUser& user,
                                                                     GameTextMgr& log, int lang) {
    OthersOut(*this, user, -1, log, lang);
}

void GateBallProcessor_BallMain::BallStateStop_GateInBall_SetBallTouch(const GolfHole& /*hole*/,
                                                                       GolfUser& user,
                                                                       GameTextMgr& log, int lang) {
    std::vector<int> slots;
    for (const int slot : user.m_GateBall_CollBallList) {
        const GolfUser* touched = User(slot);
        // A touch counts if the other ball really moved, its movement is valid and it stayed in
        // the court.
        if (touched == nullptr || !touched->m_GateBall_MoveEvent ||
            touched->m_GateBall_MoveNullity || touched->m_GateBall_OutLine2) {
            continue;
        }
        slots.push_back(slot);
    }
    // These balls become candidates for a spark. If the list is empty, the loop and the log line
    // do nothing.
    for (const int slot : slots) {
        user.GateBall_SparkListAdd1(slot);
    }
    AddList(log, lang, _GATEBALL_TEXT::LIST_TOUCH, slots);
    // One stroke for the shot, however many balls were touched.
    if (!slots.empty()) {
        user.m_GateBall_HitBonus += 1;
    }
}

void GateBallProcessor_BallMain::GateBall_BallDropStart(const GolfHole& hole, GolfUser& user) {
    const Vector3 start = hole.ShotPos_GetPosition(kStartTee);
    // Takes x and z from the start tee and sets the height itself, so the tee's own height has no
    // effect.
    PlaceBall(user, {start.x, kBallHeight, start.z});
}

// Puts the ball just outside the line it is nearest to. The distance from each coordinate to its
// placing line decides: with xo 10 and zo 7.5, a ball at (9, 2) is 1 away in x and 5.5 in z, so it
// goes to (10, 2). Equal distances choose the z side, and a coordinate of exactly 0 goes to the
// negative side.
void GateBallProcessor_BallMain::GateBall_BallDropOutLinePos(GolfUser& user, const Vector3& from) {
    const GateBallCourt court =
        GateBallCourt::ForCourtType(GolfDocment::gPlay.m_GateBall_CourtType);
    const float xo = court.m_HalfX + kOutPlaceMargin;
    const float zo = court.m_HalfZ + kOutPlaceMargin;
    float x = 0.0f;
    float z = 0.0f;
    if (std::abs(xo - std::abs(from.x)) < std::abs(zo - std::abs(from.z))) {
        x = from.x > 0.0f ? xo : -xo;
        // Keeps a ball that flew past the end of the line from landing beyond the corner: with zo
        // 7.5, a z of 9 becomes 7.5.
        z = std::clamp(from.z, -zo, zo);
    } else {
        z = from.z > 0.0f ? zo : -zo;
        x = std::clamp(from.x, -xo, xo);
    }
    PlaceBall(user, {x, kBallHeight, z});
}

void GateBallProcessor_BallMain::GateBall_BallDropOutLine(GolfUser& user) {
    // Passes a copy, because PlaceBall overwrites the m_Move_Pos it came from.
    GateBall_BallDropOutLinePos(user, Vector3(user.m_BallData.m_Move_Pos));
}

void GateBallProcessor_BallMain::BallStateStop_GateOutLine_CheckOutBall(GolfUser& user) {
    const GolfBall& ball = user.m_BallData;
    // When the pair test finds the stop on the same stretch of line as the shot, the ball goes
    // back near where it was played; otherwise it goes to the line nearest to its stop. This must
    // be read before the drop, which writes all three positions.
    const Vector3 from = BallStateStop_GateOutLine_CheckBox(ball.m_Shot_Pos, ball.m_Stop_Pos)
                             ? ball.m_Shot_Pos
                             : ball.m_Stop_Pos;
    GateBall_BallDropOutLinePos(user, from);
}

bool GateBallProcessor_BallMain::BallStateStop_GateOutLine_CheckBox(const Vector3& shotPos,
                                                                    const Vector3& stopPos) const {
    const int shotCorner = BallStateStop_GateOutLine_CheckBox(shotPos);
    const int shotSide = BallStateStop_GateOutLine_CheckLine(shotPos);
    const int stopCorner = BallStateStop_GateOutLine_CheckBox(stopPos);
    const int stopSide = BallStateStop_GateOutLine_CheckLine(stopPos);
    if (shotCorner == 2 && (stopSide != 0 || stopCorner != 0)) {
        return true;
    }
    if (shotCorner == 1 &&
        (stopCorner == 1 || stopCorner == 2 || stopCorner == 4 || stopSide == 1 || stopSide == 4)) {
        return true;
    }
    // Needed because 0 means inside: without it, a shot and a stop both inside would compare equal
    // below and return true.
    if (shotSide == 0) {
        return false;
    }
    // Side s runs between corners s and s + 1 (side 4 between corners 4 and 1).
    return stopSide == shotSide || stopCorner == shotSide || stopCorner == shotSide % 4 + 1;
}

// Numbers the four areas lying beyond two lines at once, starting at negative x and positive z and
// going on through negative z. With half sizes 10 and 7.5, (-10.4, 8) is corner 1, while (-10.4,
// 0) is beyond one line only and gives 0. A ball exactly on a line is not beyond it.
int GateBallProcessor_BallMain::BallStateStop_GateOutLine_CheckBox(const Vector3& pos) const {
    const GateBallCourt court =
        GateBallCourt::ForCourtType(GolfDocment::gPlay.m_GateBall_CourtType);
    const float x = court.m_HalfX;
    const float z = court.m_HalfZ;
    if (pos.x < -x && pos.z > z) {
        return 1;
    }
    if (pos.x < -x && pos.z < -z) {
        return 2;
    }
    if (pos.x > x && pos.z < -z) {
        return 3;
    }
    if (pos.x > x && pos.z > z) {
        return 4;
    }
    return 0;
}

// Returns the first line the position is beyond, or 0 for inside or exactly on the line. A corner
// position gets a side too, decided by the order of the tests: corners 1 and 2 report side 1,
// corner 3 reports side 2 and corner 4 side 3. Changing the order would change the result of the
// pair test.
int GateBallProcessor_BallMain::BallStateStop_GateOutLine_CheckLine(const Vector3& pos) const {
    const GateBallCourt court =
        GateBallCourt::ForCourtType(GolfDocment::gPlay.m_GateBall_CourtType);
    if (pos.x < -court.m_HalfX) {
        return 1;
    }
    if (pos.z < -court.m_HalfZ) {
        return 2;
    }
    if (pos.x > court.m_HalfX) {
        return 3;
    }
    if (pos.z > court.m_HalfZ) {
        return 4;
    }
    return 0;
}
