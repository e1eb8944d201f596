#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// The in-play menu, a component of the persistent root "MainProcessor": a tab button with a
// small list (settings, sensor assignment, back, exit) offered in the play view while no swing
// is armed. The entries are siblings of the tab; an open list lays its shown entries out in a
// row from the tab along x. The widgets are handed over by the content.
class Main_Menu : public Component {
  public:
    Handle<GameObject> m_ObjTab;  // the tab button
    Handle<GameObject> m_ObjOption;
    Handle<GameObject> m_ObjSenser;
    Handle<GameObject> m_ObjPrev;
    Handle<GameObject> m_ObjExit;
    bool m_ListShow = false;   // the list is open
    float m_ListMoveX = 0.0f;  // entry spacing base: twice the x of the tab's rectangle

    void Start() override;
    void Update() override;

    void List_Init();
    void List_Update();

    void ButClick_Tab();
    void ButClick_Option();
    void ButClick_Senser();
    void ButClick_Prev();
    void ButClick_Exit();

  private:
    void List_Close();
    void List_PlayRule();
};
