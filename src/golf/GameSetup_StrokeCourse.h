#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The course tab of the stroke setup: the stroke courses of the course list (the first six can
// be chosen), the number of holes to play (3, 6, 9 or 18) and the start hole (0 to 17). When it
// is created it selects the first listed course with 18 holes from the first hole, and finds
// the add-on course folder.
class GameSetup_StrokeCourse : public Component {
  public:
    static constexpr int kRows = 6;
    static constexpr int kHoleButtons = 18;
    static constexpr std::array<int, 4> kPlayMax{3, 6, 9, 18};

    Handle<Text> m_Column_Hole;
    Handle<Text> m_Column_Course;
    std::vector<int> m_Course_List;    // course indexes offered, in list order
    Handle<GameObject> m_Course_Back;  // selection highlight
    std::array<Handle<GameObject>, kRows> m_Course_Mesh;
    std::array<Handle<Text>, kRows> m_Course_Name;
    Handle<Text> m_Setup_PlayCap;
    std::array<Handle<GameObject>, kPlayMax.size()> m_Setup_PlayMax;
    Handle<GameObject> m_Setup_PlaySel;
    Handle<Text> m_Setup_HoleCap;
    std::array<Handle<GameObject>, kHoleButtons> m_Setup_HoleNum;
    Handle<GameObject> m_Setup_HoleSel;
    Handle<Text> m_Button_Prev;
    Handle<Text> m_Button_Next;

    void Awake() override;

    void ButClick_CourseSlot(int row);
    void ButClick_HolePlayMax(int holes);
    void ButClick_HoleStart(int hole);

    // Lists the stroke courses and shows their rows, then selects row 0.
    void CourseList_Init();
    // Only for a row below the list's length and the rows shown: the highlight on that row, its
    // course selected, 18 holes from the first.
    void CourseSlot_Select(int row);
    void HolePlayMax_Select(int holes);
    void HoleStart_Select(int hole);
    void CoursePay_OnData() {}

    // The first existing of the add-on course folders on removable storage, resolved under the
    // storage root; "C:/CourseDataEx" on a development host; empty when none exists.
    static std::string CoursePay_Folder();
};
