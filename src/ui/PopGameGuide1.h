#pragma once

#include <array>
#include <string>

#include "ui/GuidePopup.h"
#include "ui/GuideView.h"

// The game guide (scene "PopGameGuide1"): sensor enrollment, installation and play, the touch
// swing and tips, five tabs of illustrated pages. It opens on the touch-swing tab and clears the
// guide's first-run flag, saving the options once.
class PopGameGuide1 : public GuidePopup<5> {
  public:
    static constexpr const char* kSceneName = "PopGameGuide1";
    static constexpr int kStartTab = 3;

    int m_Tab_Num = kStartTab;  // the selected tab

    PopGameGuide1();

    void Start() override;
    void ButClick_TabSel(int tab);
    // Shows view `tab` with a click, leaving the marker and m_Tab_Num as they are.
    void ButClick_NumMove(int tab);
};

// The views; each MessagePageNN is page NN of its tab's table in the current language.
class PopGameGuide1_View0 : public GuideView {
  public:
    PopGameGuide1_View0() : GuideView(6, "03_GameGuide/00/Img", &GameGuideTab0) {}
    std::string MessagePage00() const { return MessagePage(0); }
    std::string MessagePage01() const { return MessagePage(1); }
    std::string MessagePage02() const { return MessagePage(2); }
    std::string MessagePage03() const { return MessagePage(3); }
    std::string MessagePage04() const { return MessagePage(4); }
    std::string MessagePage05() const { return MessagePage(5); }
    std::string MessagePage06() const { return MessagePage(6); }
};

class PopGameGuide1_View1 : public GuideView {
  public:
    PopGameGuide1_View1() : GuideView(3, "03_GameGuide/01/Img", &GameGuideTab1) {}
    std::string MessagePage00() const { return MessagePage(0); }
    std::string MessagePage01() const { return MessagePage(1); }
    std::string MessagePage02() const { return MessagePage(2); }
    std::string MessagePage03() const { return MessagePage(3); }
};

class PopGameGuide1_View2 : public GuideView {
  public:
    PopGameGuide1_View2() : GuideView(4, "03_GameGuide/02/Img", &GameGuideTab2) {}
    std::string MessagePage00() const { return MessagePage(0); }
    std::string MessagePage01() const { return MessagePage(1); }
    std::string MessagePage02() const { return MessagePage(2); }
    std::string MessagePage03() const { return MessagePage(3); }
    std::string MessagePage04() const { return MessagePage(4); }
};

class PopGameGuide1_View3 : public GuideView {
  public:
    PopGameGuide1_View3() : GuideView(2, "03_GameGuide/03/Img", &GameGuideTab3) {}
    std::string MessagePage00() const { return MessagePage(0); }
    std::string MessagePage01() const { return MessagePage(1); }
    std::string MessagePage02() const { return MessagePage(2); }
};

class PopGameGuide1_View4 : public GuideView {
  public:
    PopGameGuide1_View4() : GuideView(9, "03_GameGuide/04/Img", &GameGuideTab4) {}
    std::string MessagePage00() const { return MessagePage(0); }
    std::string MessagePage01() const { return MessagePage(1); }
    std::string MessagePage02() const { return MessagePage(2); }
    std::string MessagePage03() const { return MessagePage(3); }
    std::string MessagePage04() const { return MessagePage(4); }
    std::string MessagePage05() const { return MessagePage(5); }
    std::string MessagePage06() const { return MessagePage(6); }
    std::string MessagePage07() const { return MessagePage(7); }
    std::string MessagePage08() const { return MessagePage(8); }
    std::string MessagePage09() const { return MessagePage(9); }
    std::string MessagePage10() const { return MessagePage(10); }
};
