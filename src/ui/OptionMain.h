#pragma once

#include <array>
#include <string>

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class GameObject;
class Slider;
class Text;

// The golf settings screen (scene "OptionMain", added on top of the main menu): a list of eight
// setting groups, six rows at a time under a scroll slider, selects which of eight pages is
// shown. A factory-default button resets the golf options; two buttons leave for the
// course-data restore and check popups. Every change is saved by its page as it is made.
class OptionMain : public UiPopup {
  public:
    static constexpr const char* kSceneName = "OptionMain";
    static constexpr int kListRows = 6;
    static constexpr int kListCount = 8;
    static constexpr int kListOffsetMax = kListCount - kListRows;
    static constexpr int kSoundPage = 3;

    std::array<Handle<Text>, 4> m_BaseText;  // title, list header, page header, default caption
    int m_List_SelNum = 0;                   // the entry (page) shown
    Handle<GameObject> m_List_SelMesh;       // the mark on the row of the selected entry
    std::array<Handle<GameObject>, kListRows> m_ListObject;
    std::array<Handle<Text>, kListRows> m_ListText;
    std::array<std::string, kListCount> m_ListStr;
    Handle<Slider> m_ListSlider;  // scroll offset 0..2
    std::array<Handle<GameObject>, kListCount> m_TabView;

    OptionMain();

    void Start() override;
    void Update() override;

    // Rows show the entries from the slider's offset; the mark follows the selected entry.
    void List_Update();
    void List_ButClick(int row);
    void ButClick_ListPrev();
    void ButClick_ListNext();
    void ButClick_AllDefault();
    void ButClick_Exit();
    void ButClick_Restore();
    void ButClick_FileCheck();
    void TabView_Clear();
    void TabView_Select(int n);

  private:
    int ListOffset() const;
};
