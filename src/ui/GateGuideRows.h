/*
 * Supplies ready-made text rows from which guide pages are put together. Each row is one line in
 * English, Korean, Japanese, simplified Chinese and traditional Chinese, in that order, and Rows()
 * copies entry n of a row into the line list of language n. GuidePageText() then joins one
 * language's lines with nothing between them, so every string here brings its own indent and line
 * break. Pages built this way keep views, not copies, which works because the views point at
 * string literals that live for the whole run.
 */
#pragma once

#include "ui/GuidePages.h"

// Body lines the gateball guide's case pages share, in the five languages.
namespace GateGuideRows {
// The circled number is part of the text and is not added when a page is built, so this line needs
// one constant per position. A change of wording has to be made in kBack1, kBack2 and kBack3
// alike.
inline constexpr GuideRow kBack1{"  ① Back to where it lay before it moved\n",
                                 "  ① 움직이기 전 자리로 복귀\n", "  ① 動く前の位置に戻す\n",
                                 "  ① 放回移动前的位置\n", "  ① 放回移動前的位置\n"};
inline constexpr GuideRow kBack2{"  ② Back to where it lay before it moved\n",
                                 "  ② 움직이기 전 자리로 복귀\n", "  ② 動く前の位置に戻す\n",
                                 "  ② 放回移动前的位置\n", "  ② 放回移動前的位置\n"};
inline constexpr GuideRow kBack3{"  ③ Back to where it lay before it moved\n",
                                 "  ③ 움직이기 전 자리로 복귀\n", "  ③ 動く前の位置に戻す\n",
                                 "  ③ 放回移动前的位置\n", "  ③ 放回移動前的位置\n"};
// All five entries must be given: GuideRow is a fixed array of views, so a forgotten last entry
// still compiles as an empty view, and the line would vanish, break included, from the traditional
// Chinese page alone.
inline constexpr GuideRow kBonus1{"  ① Bonus hit +1 from where it stopped\n",
                                  "  ① 멈춘 자리에서 보너스 타격 +1\n",
                                  "  ① 止まった位置からボーナス打 +1\n",
                                  "  ① 从停止位置奖励击球 +1\n", "  ① 從停止位置獎勵擊球 +1\n"};
inline constexpr GuideRow kDone1{"  ① Completed: lifted off the court\n",
                                 "  ① 완료: 코트 밖으로 꺼냄\n", "  ① 上がり: コートから出す\n",
                                 "  ① 完成: 移出场地\n", "  ① 完成: 移出場地\n"};
inline constexpr GuideRow kDone2{"  ② Completed: lifted off the court\n",
                                 "  ② 완료: 코트 밖으로 꺼냄\n", "  ② 上がり: コートから出す\n",
                                 "  ② 完成: 移出场地\n", "  ② 完成: 移出場地\n"};
inline constexpr GuideRow kDone3{"  ③ Completed: lifted off the court\n",
                                 "  ③ 완료: 코트 밖으로 꺼냄\n", "  ③ 上がり: コートから出す\n",
                                 "  ③ 完成: 移出场地\n", "  ③ 完成: 移出場地\n"};
// The break is what makes the gap on the page; an empty string would add nothing to the joined
// text.
inline constexpr GuideRow kEmpty{"  \n", "  \n", "  \n", "  \n", "  \n"};
// Verdict rows like this one carry no number, so a single constant serves wherever the line falls
// on a page.
inline constexpr GuideRow kFoul{"  Foul\n", "  반칙\n", "  反則\n", "  犯规\n", "  犯規\n"};
inline constexpr GuideRow kGateNo{"  The gate pass does not count\n", "  게이트 통과 무효\n",
                                  "  ゲート通過は無効\n", "  过门无效\n", "  過門無效\n"};
inline constexpr GuideRow kGateYes{"  The gate pass counts\n", "  게이트 통과 인정\n",
                                   "  ゲート通過成立\n", "  过门有效\n", "  過門有效\n"};
inline constexpr GuideRow kNext{"  Next player progress\n", "  다음 플레이어 진행\n",
                                "  次のプレーヤー進行\n", "  下一位选手进行\n",
                                "  下一位選手進行\n"};
inline constexpr GuideRow kNotFoul{"  Not a foul\n", "  반칙 아님\n", "  反則ではない\n",
                                   "  不犯规\n", "  不犯規\n"};
inline constexpr GuideRow kOut1{"  ① Out ball handling\n", "  ① 아웃볼 처리\n",
                                "  ① アウトボール処理\n", "  ① 按出界球处理\n",
                                "  ① 按出界球處理\n"};
inline constexpr GuideRow kOut2{"  ② Out ball handling\n", "  ② 아웃볼 처리\n",
                                "  ② アウトボール処理\n", "  ② 按出界球处理\n",
                                "  ② 按出界球處理\n"};
inline constexpr GuideRow kOut3{"  ③ Out ball handling\n", "  ③ 아웃볼 처리\n",
                                "  ③ アウトボール処理\n", "  ③ 按出界球处理\n",
                                "  ③ 按出界球處理\n"};
// Names the place where the ball goes out, while kOut1 names only the handling. kOutAtCollide1
// differs in the event, a collision instead of a touch, so the two are not interchangeable.
inline constexpr GuideRow kOutAt1{"  ① Out at the place of the touch\n",
                                  "  ① 터치한 자리에서 아웃\n", "  ① タッチした位置でアウト\n",
                                  "  ① 在触球位置出界\n", "  ① 在觸球位置出界\n"};
inline constexpr GuideRow kOutAtCollide1{"  ① Out at the place of the collision\n",
                                         "  ① 충돌한 자리에서 아웃\n", "  ① 衝突した位置でアウト\n",
                                         "  ① 在碰撞位置出界\n", "  ① 在碰撞位置出界\n"};
inline constexpr GuideRow kPlay1{"  ① Plays on from where it stopped\n",
                                 "  ① 멈춘 자리에서 플레이\n", "  ① 止まった位置からプレー\n",
                                 "  ① 从停止位置继续比赛\n", "  ① 從停止位置繼續比賽\n"};
inline constexpr GuideRow kPlay2{"  ② Plays on from where it stopped\n",
                                 "  ② 멈춘 자리에서 플레이\n", "  ② 止まった位置からプレー\n",
                                 "  ② 从停止位置继续比赛\n", "  ② 從停止位置繼續比賽\n"};
inline constexpr GuideRow kPlay3{"  ③ Plays on from where it stopped\n",
                                 "  ③ 멈춘 자리에서 플레이\n", "  ③ 止まった位置からプレー\n",
                                 "  ③ 从停止位置继续比赛\n", "  ③ 從停止位置繼續比賽\n"};
// Exists with the number ② only, so a page using it needs a ① row before it for the count to read
// correctly.
inline constexpr GuideRow kSpark2{"  ② Spark target\n", "  ② 스파크 대상\n", "  ② スパークの対象\n",
                                  "  ② 火花击球对象\n", "  ② 火花擊球對象\n"};
inline constexpr GuideRow kStart1{"  ① Moved to the start position\n", "  ① 스타트 위치로 이동\n",
                                  "  ① スタート位置へ移動\n", "  ① 移到开始位置\n",
                                  "  ① 移到開始位置\n"};
// The ball remains at rest here, while the kPlay rows let it play on from that same place.
inline constexpr GuideRow kStay1{"  ① Stays where it stopped\n", "  ① 멈춘 자리 유지\n",
                                 "  ① 止まった位置のまま\n", "  ① 停在停止位置\n",
                                 "  ① 停在停止位置\n"};
inline constexpr GuideRow kStay2{"  ② Stays where it stopped\n", "  ② 멈춘 자리 유지\n",
                                 "  ② 止まった位置のまま\n", "  ② 停在停止位置\n",
                                 "  ② 停在停止位置\n"};
inline constexpr GuideRow kStay3{"  ③ Stays where it stopped\n", "  ③ 멈춘 자리 유지\n",
                                 "  ③ 止まった位置のまま\n", "  ③ 停在停止位置\n",
                                 "  ③ 停在停止位置\n"};
inline constexpr GuideRow kTouchNo{"  The touch does not count\n", "  터치 무효\n",
                                   "  タッチは無効\n", "  触球无效\n", "  觸球無效\n"};
// As an example, Rows({kTouchYes, kFoul}) puts タッチ成立 and 反則 into line list 2, and a Japanese page
// shows them as two indented lines.
inline constexpr GuideRow kTouchYes{"  The touch counts\n", "  터치 인정\n", "  タッチ成立\n",
                                    "  触球有效\n", "  觸球有效\n"};
}  // namespace GateGuideRows
