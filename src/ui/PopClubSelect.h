#pragma once

#include <array>
#include <string>

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class GameObject;
class Text;

// The club-select popup (scene "PopClubSelect", root "POP_CLUBSELECT"): one button per club and
// a highlight on the club under the sensor keys. A pick gives the current player's ball the
// club and has it readied again with it.
class PopClubSelect : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopClubSelect";
    static constexpr const char* kRootName = "POP_CLUBSELECT";
    static constexpr int kClubCount = 14;
    // Club codes in the key order (_GOLF_CLUB), the putter last.
    static constexpr std::array<int, kClubCount> kClubOrder{1,  13, 15, 23, 24, 25, 26,
                                                            27, 28, 29, 41, 42, 43, 51};

    Handle<Text> m_Title;
    Handle<GameObject> m_ClubDriver;
    Handle<GameObject> m_ClubWood3;
    Handle<GameObject> m_ClubWood5;
    Handle<GameObject> m_ClubIron3;
    Handle<GameObject> m_ClubIron4;
    Handle<GameObject> m_ClubIron5;
    Handle<GameObject> m_ClubIron6;
    Handle<GameObject> m_ClubIron7;
    Handle<GameObject> m_ClubIron8;
    Handle<GameObject> m_ClubIron9;
    Handle<GameObject> m_ClubWedgeP;
    Handle<GameObject> m_ClubWedgeA;
    Handle<GameObject> m_ClubWedgeS;
    Handle<GameObject> m_ClubPutter;
    Handle<GameObject> m_ClubKeyMesh;  // the highlight
    int m_ClubKeyNum = 0;              // club code under the highlight

    PopClubSelect();

    void Start() override;
    void Update() override;
    // The sensor supervisor's key messages.
    void OnMessage(const std::string& name, const std::string& argument) override;

    void ButClick_ClubNum(int club);
    void SenButKey_MovePrev();
    void SenButKey_MoveNext();
    void SenButKey_MoveSlect();

    // The putter is offered in stroke play, stroke putting, stroke approach and long drive.
    static bool PutterShown();
    // The button of a club code, in kClubOrder's order; none for other codes.
    Handle<GameObject>* ClubButton(int club);

  private:
    void Move(int direction);
};
