/*
 * Lets the player adjust the hit-shot angle corrections held in the shared options. Each click
 * handler names one option and its limit and leaves the rest to Change, which clamps, stores and
 * saves. Update reads the options back every frame, so a new value appears without the handlers
 * touching any text.
 */
#include "ui/PopAngleCorrection1.h"

#include <algorithm>
#include <atomic>

#include "model/GolfDocment.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"
#include "ui/OptionMain_ClubPage.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

// One entry per language number, in the order English, Korean, Japanese, Chinese, Taiwanese; where
// there is no translation the English text is repeated so that no entry is missing.
constexpr UiPopup::LangTable kTitle{"Hit Mode Yes", "타격 모드", "打撃モード", "Hit Mode Yes",
                                    "Hit Mode Yes"};

// The sum is clamped before the single store, so a reader of the atomic never sees a value beyond
// the limit. With limit 150, 145 plus 10 gives 150, and -150 minus 10 stays -150; the options are
// saved even when the value did not move.
void Change(std::atomic<int>& option, int step, int limit) {
    SoundManager::PlayButton(0);
    option.store(std::clamp(option.load() + step, -limit, limit));
    GolfDocment::gOption.FileSave();
}

}  // namespace

PopAngleCorrection1::PopAngleCorrection1()
    : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_AngleCorrection1) {}

void PopAngleCorrection1::Start() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    // Captions go into slot 0 of each pair here, once; slot 1 belongs to Update.
    Text::SetText(m_Title, LangText(lang, kTitle));
    Text::SetText(m_Driver[0], GolfLangString::ClubDriver(lang));
    Text::SetText(m_Wood[0], GolfLangString::ClubWood(lang));
    Text::SetText(m_Iron[0], GolfLangString::ClubIron(lang));
    Text::SetText(m_Wedge[0], GolfLangString::ClubWedge(lang));
    RaiseFlag();
}

void PopAngleCorrection1::Update() {
    const auto& option = GolfDocment::gOption;
    // Formatted by the settings page's own function, so both places show a correction in the same
    // form.
    Text::SetText(m_Driver[1],
                  OptionMain_ClubPage::HitAngleText(option.m_AngleCorrection_HitYes_Driver));
    Text::SetText(m_Wood[1],
                  OptionMain_ClubPage::HitAngleText(option.m_AngleCorrection_HitYes_Wood));
    Text::SetText(m_Iron[1],
                  OptionMain_ClubPage::HitAngleText(option.m_AngleCorrection_HitYes_Iron));
    Text::SetText(m_Wedge[1],
                  OptionMain_ClubPage::HitAngleText(option.m_AngleCorrection_HitYes_Wedge));
}

void PopAngleCorrection1::ButClick_Driver(int step) {
    Change(GolfDocment::gOption.m_AngleCorrection_HitYes_Driver, step, 150);
}

void PopAngleCorrection1::ButClick_Wood(int step) {
    Change(GolfDocment::gOption.m_AngleCorrection_HitYes_Wood, step, 150);
}

void PopAngleCorrection1::ButClick_Iron(int step) {
    Change(GolfDocment::gOption.m_AngleCorrection_HitYes_Iron, step, 150);
}

void PopAngleCorrection1::ButClick_Wedge(int step) {
    Change(GolfDocment::gOption.m_AngleCorrection_HitYes_Wedge, step, 150);
}

void PopAngleCorrection1::ButClick_Putter(int step) {
    // The putter has the narrower range, -50 to 50: 45 plus 10 gives 50, where the other clubs
    // would reach 55.
    Change(GolfDocment::gOption.m_AngleCorrection_HitYes_Putter, step, 50);
}

// Closes also without the sensor link: the popup has no other way out.
void PopAngleCorrection1::ButClick_Exit() {
    ClosePopup();
}
