#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The court tab of the gateball setup: the standard 20 x 15 m court (button 0) or the large
// 25 x 20 m court (button 1), with the size caption of the chosen one.
class GameSetup_GateBallField01 : public Component {
  public:
    Handle<GameObject> m_FieldView_Img;  // not touched by code
    Handle<Text> m_FieldInfo_Cap;        // the chosen court's size
    Handle<Text> m_FieldList_Cap;
    Handle<GameObject> m_FieldList_Sel;  // marker on the chosen court's button
    std::array<Handle<GameObject>, 2> m_FieldList_But;
    std::array<Handle<Text>, 2> m_Button_Cap;  // previous, next

    void Awake() override;
    void Update() override;

    void ButClick_FieldNum(int court);

    // The size caption for a hole selection in a language.
    static std::string FieldInfoText(int holeSelect, int langMode);
    void FieldView_Init() {}
    void FieldInfo_Init() {}
    void FieldView_Update() {}
    void FieldList_Update() {}
};
