#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "ui/GuidePages.h"

class Image;
class Text;

// One tab's view of a guide popup, on the view's root object: a picture, the page text and a
// page counter, paged by a clamped step. The views of both guides are this one family; they
// differ only in their last page index, picture folder and page table.
class GuideView : public Component {
  public:
    using TabTable = const GuideTab& (*)();

    Handle<Image> m_MainView_Img;
    Handle<Text> m_MainView_Cap;
    int m_Button_Num = 0;  // the page shown, from 0
    int m_Button_Max;      // the last page the page buttons reach
    Handle<Text> m_Button_Cap;

    GuideView(int buttonMax, const char* picturePrefix, TabTable table)
        : m_Button_Max(buttonMax), m_Prefix(picturePrefix), m_Table(table) {}

    void Start() override;
    void Update() override;

    void MainView_Init() {}
    void Button_Init() {}
    void MainView_Update() {}

    // Adds the signed step, clamped to 0..m_Button_Max, and shows that page (again, when the
    // clamp keeps it).
    void ButClick_PageMove(int step);
    // Shows page n: its picture (the prefix and n as "00") and its text in the current language.
    void MainView_Change(int n);
    // Writes the counter "page / pages".
    void Button_Update();

    // The resource path of page n's picture.
    std::string PicturePath(int n) const;
    // The text of page n in the current language; empty for an index without a page.
    std::string MessagePage(int n) const;
    const GuideTab& Pages() const { return m_Table(); }

  private:
    const char* m_Prefix;
    TabTable m_Table;
};
