/*
 * Builds page texts and runs a paged guide view. A page button changes the index, which sets
 * picture and text together, while the counter is rewritten on every update from the same index.
 */
#include "ui/GuideView.h"

#include <algorithm>

#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

std::string GuidePageText(const GuidePage& page, int langMode) {
    // Modes 1 to 4 index the page directly; 0 and anything else, such as 7, fall back to entry 0,
    // English.
    const std::size_t lang =
        langMode >= 1 && langMode <= 4 ? static_cast<std::size_t>(langMode) : 0;
    std::string text;
    for (std::string_view line : page[lang]) {
        text += line;
    }
    return text;
}

void GuideView::Start() {
    MainView_Init();
    Button_Init();
    MainView_Change(0);
}

void GuideView::Update() {
    MainView_Update();
    Button_Update();
}

void GuideView::ButClick_PageMove(int step) {
    SoundManager::PlayButton(0);
    // With a last page of 4, a step of +1 on page 4 stays on 4. The last page must not be
    // negative, since std::clamp needs ordered bounds.
    MainView_Change(std::clamp(m_Button_Num + step, 0, m_Button_Max));
}

void GuideView::MainView_Change(int n) {
    m_Button_Num = n;
    if (Image* image = m_MainView_Img.get()) {
        image->setSprite(PicturePath(n));
    }
    Text::SetText(m_MainView_Cap, MessagePage(n));
}

void GuideView::Button_Update() {
    Text::SetText(m_Button_Cap,
                  std::to_string(m_Button_Num + 1) + " / " + std::to_string(m_Button_Max + 1));
}

std::string GuideView::PicturePath(int n) const {
    return m_Prefix + FormatNumber(n, "00");
}

std::string GuideView::MessagePage(int n) const {
    const GuideTab& pages = m_Table();
    // The last page index is set apart from the table's size, so the buttons can reach a page that
    // has no text.
    if (n < 0 || static_cast<std::size_t>(n) >= pages.size()) {
        return {};
    }
    return GuidePageText(pages[static_cast<std::size_t>(n)], GolfDocment::gPlay.GetLangMode());
}
