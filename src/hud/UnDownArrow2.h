#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

class Animator;
class GameObject;

// The swing-path guide of the club-analysis dialog: a swing figure rises and falls in a loop
// while one of five back-swing arrows and one of five down-swing arrows shows the class
// (-2..2) of each half of the last swing, with a second figure and arrow set for approach
// swings. Setup starts the loop 0.2 s of real time later; the loop's waits count real time.
class UnDownArrow2 : public Component {
  public:
    static constexpr int kFigure = 0;           // ArrowMove: the full-swing figure
    static constexpr int kApproachFigure = 21;  // ArrowMove: the approach figure
    static constexpr float kStartDelay = 0.2f;  // s of real time from Setup to the start
    static constexpr float kUpTime = 1.7f;      // s a rise lasts at speed 1
    static constexpr float kDownTime = 1.45f;   // s a fall lasts at speed 1
    static constexpr float kApproachDownTime = 1.5f;
    static constexpr float kMarkScale = 0.95f;  // scale of the mirrored models

    // 0 the full-swing figure, 1..10 full-swing arrows, 11..20 approach arrows, 21 the approach
    // figure.
    std::array<Handle<Animator>, 22> ArrowMove;
    // 0 the background "BG"; 1..5 back-swing class marks, 6..10 down-swing class marks.
    std::array<Handle<GameObject>, 11> UiMark;
    Handle<GameObject> RedLine01;                   // reference line of the full-swing figure
    Handle<GameObject> RedLine02;                   // reference line of the approach figure
    Handle<GameObject> AllArrow;                    // parent of every arrow model
    bool LiveAndDie = false;                        // a sequence is running
    RoutineId StopAndGo = 0;                        // the running sequence
    bool m_EventCheck = false;                      // a start is pending
    float m_EventTimes = 0.0f;                      // s of real time since the start became pending
    bool m_RunApproach = false;                     // use the approach figure and arrows
    int m_SwingBack = 0;                            // back-swing class -2..2
    int m_SwingDown = 0;                            // down-swing class -2..2
    float m_SwingAniSpeed = 1.0f;                   // playback speed factor
    std::array<Handle<GameObject>, 2> m_MarkImage;  // 0 right-handed mark, 1 left-handed
    std::array<Handle<GameObject>, 3> m_MarkMesh;   // models mirrored for a left-handed swing
    std::array<Handle<GameObject>, 7> m_AniMesh1;   // switched off at every setup
    std::array<Handle<GameObject>, 7> m_AniMesh2;

    // Finds the arrows, marks, figures, lines and "AllArrow" under its own object.
    void Awake() override;
    void Update() override;
    // The developer test panel, outside the FORMAL edition.
    void OnGUI() override;

    void Setup(bool right, bool approach, int back, int down, float speed);
    void ReSetAni();
    void MoveUp(int arrow, float speed);
    void MoveDown(int arrow, float speed);
    void Appr_MoveUp(int arrow, float speed);
    void Appr_MoveDown(int arrow, float speed);
    // The looping sequence; the caller starts it and keeps it in StopAndGo.
    Routine MoveArrow(int back, int down, float upTime, float downTime, float speed);
    Routine Appr_MoveArrow(int back, int down, float upTime, float downTime, float speed);

    // ArrowMove index of the full-swing back arrow of class `swingClass` (1..5; a class outside
    // -2..2 counts as 0). Down arrows are 5 further, approach arrows 10 further; the marks of
    // UiMark follow the full-swing indices.
    static int ArrowIndex(int swingClass);
    // Object paths under the guide's object, by ArrowMove and UiMark index.
    static const char* ArrowPath(int index);
    static const char* MarkPath(int index);

  private:
    // Runs the start now with the stored classes, speed and approach flag.
    void StartSequence();
    Routine Sequence(int figure, int back, int down, float upTime, float downTime, float speed);
    void HalfUp(int figure, int arrow, float speed);
    void HalfDown(int figure, int arrow, float speed);
};
