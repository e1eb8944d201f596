/*
 * Declares the popup and one view class per tab, as many as the 7 in GuidePopup<7>. The popup has
 * no data members of its own and leaves the tabs to its base. A view gives GuideView a page
 * number, an image path and the address of a page table, and then only forwards fixed page numbers
 * to MessagePage. The tab number runs through the class name, the image folder and the table name,
 * so the three must be changed together.
 */
#pragma once

#include <string>

#include "platform/engine/Handle.h"
#include "ui/GuidePopup.h"
#include "ui/GuideView.h"

// A forward declaration is enough, as GameObject and Text appear here only as type arguments of
// Handle.
class GameObject;
class Text;

// The gateball guide (scene "PopGameGuide2"): the rules of gateball in seven tabs of
// illustrated pages (court and equipment, play, the ball states start, in-ball, spark and out,
// and the correction requests with the credit). It opens on tab 0.
class PopGameGuide2 : public GuidePopup<7> {
  public:
    // Static, so the constructor can pass it to the base before any member of the popup exists.
    static constexpr const char* kSceneName = "PopGameGuide2";

    // Defined in the .cpp, because the title and captions it passes to the base are local to that
    // file.
    PopGameGuide2();

    // Only picks the first tab; unlike the game guide's Start it records no tab number and saves
    // no option.
    void Start() override;
};

// The views; each MessagePageNN is page NN of its tab's table in the current language.
class PopGameGuide2_View0 : public GuideView {
  public:
    // The 6 equals the highest page number below, not the number of pages: they count from 0, so
    // there are seven accessors, 00 to 06.
    PopGameGuide2_View0() : GuideView(6, "05_GateBallGuide/00/Img", &GateGuideTab0) {}
    // The accessors hold no text. Each asks the base for its page on every call and returns a
    // string by value, so the caller may keep it after the view is gone.
    std::string MessagePage00() const { return MessagePage(0); }
    std::string MessagePage01() const { return MessagePage(1); }
    std::string MessagePage02() const { return MessagePage(2); }
    std::string MessagePage03() const { return MessagePage(3); }
    std::string MessagePage04() const { return MessagePage(4); }
    std::string MessagePage05() const { return MessagePage(5); }
    std::string MessagePage06() const { return MessagePage(6); }
};

class PopGameGuide2_View1 : public GuideView {
  public:
    // Tab 1, captioned PLAY: 9 is the last page, which makes ten accessors.
    PopGameGuide2_View1() : GuideView(9, "05_GateBallGuide/01/Img", &GateGuideTab1) {}
    std::string MessagePage00() const { return MessagePage(0); }
    std::string MessagePage01() const { return MessagePage(1); }
    std::string MessagePage02() const { return MessagePage(2); }
    std::string MessagePage03() const { return MessagePage(3); }
    std::string MessagePage04() const { return MessagePage(4); }
    std::string MessagePage05() const { return MessagePage(5); }
    std::string MessagePage06() const { return MessagePage(6); }
    std::string MessagePage07() const { return MessagePage(7); }
    // Written 8 and not 08, because a leading zero starts an octal literal in C++: 08 does not
    // compile, and 010 would compile but ask for page 8.
    std::string MessagePage08() const { return MessagePage(8); }
    std::string MessagePage09() const { return MessagePage(9); }
};

class PopGameGuide2_View2 : public GuideView {
  public:
    // Tab 2, captioned START: last page 12, thirteen accessors.
    PopGameGuide2_View2() : GuideView(12, "05_GateBallGuide/02/Img", &GateGuideTab2) {}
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
    std::string MessagePage11() const { return MessagePage(11); }
    std::string MessagePage12() const { return MessagePage(12); }
};

class PopGameGuide2_View3 : public GuideView {
  public:
    // Tab 3, captioned IN BALL, is the longest: last page 23, twenty-four accessors.
    PopGameGuide2_View3() : GuideView(23, "05_GateBallGuide/03/Img", &GateGuideTab3) {}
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
    std::string MessagePage11() const { return MessagePage(11); }
    std::string MessagePage12() const { return MessagePage(12); }
    std::string MessagePage13() const { return MessagePage(13); }
    std::string MessagePage14() const { return MessagePage(14); }
    std::string MessagePage15() const { return MessagePage(15); }
    std::string MessagePage16() const { return MessagePage(16); }
    std::string MessagePage17() const { return MessagePage(17); }
    std::string MessagePage18() const { return MessagePage(18); }
    std::string MessagePage19() const { return MessagePage(19); }
    std::string MessagePage20() const { return MessagePage(20); }
    std::string MessagePage21() const { return MessagePage(21); }
    std::string MessagePage22() const { return MessagePage(22); }
    // The highest index in this view, equal to the 23 given to the constructor; the two belong
    // together when pages are added or removed.
    std::string MessagePage23() const { return MessagePage(23); }
};

class PopGameGuide2_View4 : public GuideView {
  public:
    // Tab 4, captioned SPARK: last page 21, twenty-two accessors.
    PopGameGuide2_View4() : GuideView(21, "05_GateBallGuide/04/Img", &GateGuideTab4) {}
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
    std::string MessagePage11() const { return MessagePage(11); }
    std::string MessagePage12() const { return MessagePage(12); }
    std::string MessagePage13() const { return MessagePage(13); }
    std::string MessagePage14() const { return MessagePage(14); }
    std::string MessagePage15() const { return MessagePage(15); }
    std::string MessagePage16() const { return MessagePage(16); }
    std::string MessagePage17() const { return MessagePage(17); }
    std::string MessagePage18() const { return MessagePage(18); }
    std::string MessagePage19() const { return MessagePage(19); }
    std::string MessagePage20() const { return MessagePage(20); }
    std::string MessagePage21() const { return MessagePage(21); }
};

class PopGameGuide2_View5 : public GuideView {
  public:
    // Tab 5, captioned OUT: last page 16, seventeen accessors.
    PopGameGuide2_View5() : GuideView(16, "05_GateBallGuide/05/Img", &GateGuideTab5) {}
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
    std::string MessagePage11() const { return MessagePage(11); }
    std::string MessagePage12() const { return MessagePage(12); }
    std::string MessagePage13() const { return MessagePage(13); }
    std::string MessagePage14() const { return MessagePage(14); }
    std::string MessagePage15() const { return MessagePage(15); }
    std::string MessagePage16() const { return MessagePage(16); }
};

// Tab 6, the requests. It differs from the other views in holding two scene handles of its own and
// in having a single text accessor, for page 0.
class PopGameGuide2_View6 : public GuideView {
  public:
    PopGameGuide2_View6() : GuideView(1, "05_GateBallGuide/06/Img", &GateGuideTab6) {}
    std::string MessagePage00() const { return MessagePage(0); }
    std::string MessagePage01() const { return MessagePage(1); }

    // An edit field set with the scene and read by nothing.
    Handle<GameObject> m_EditText;
    Handle<Text> m_EditText_Cap;
};
