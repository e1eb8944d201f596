/*
 * Drives the per-club pages from tables: each derived page supplies five Row entries, and the base
 * class does the reading, stepping, clamping and saving. A button reaches Change with a fixed row
 * index, which stores the new value in the shared options. Update then turns each option into text
 * through the function in its row. Rows, Pairs and the button indices must keep the same order of
 * driver, wood, iron, wedge and putter, or a button would edit another club's option.
 */
#include "ui/OptionMain_ClubPage.h"

#include <algorithm>
#include <cstdlib>

#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"
#include "ui/UiPopup.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;
using _GolfLib::GolfOption;

namespace {

constexpr UiPopup::LangTable kAngle2Title{"Hit Mode No", "빈스윙 모드", "Hit Mode No",
                                          "Hit Mode No", "Hit Mode No"};

using Row = OptionMain_ClubPage::Row;

// The range 80 to 120 with a scale of 2 gives ten button steps either side of 100, which
// FactorText shows as -10 to 10.
constexpr Row Factor(std::atomic<int> GolfOption::*field) {
    return {field, 80, 120, 2, &OptionMain_ClubPage::FactorText};
}

}  // namespace

std::string OptionMain_ClubPage::HitAngleText(int value) {
    // Integer division drops the remainder: -60 gives 2 and reads "↖ 2". A value of 10 still gets
    // its arrow but reads "↗  0", since the sign is tested on the value and not on the count.
    const std::string count = FormatNumber(std::abs(value) / 25, "0");
    if (value < 0) {
        return "↖ " + count;
    }
    if (value > 0) {
        return "↗  " + count;
    }
    return count;
}

std::string OptionMain_ClubPage::DegreeText(int value) {
    // A value of 15 reads "1.5 °", and the putter's limit of 50 reads "5.0 °".
    return FormatNumber(static_cast<float>(value) * 0.1f, "0.0") + " °";
}

std::string OptionMain_ClubPage::FactorText(int value) {
    // A factor of 94 reads -3 and 106 reads 3. An odd 101 reads 0, as the division rounds toward
    // zero.
    return FormatNumber((value - 100) / 2, "0");
}

void OptionMain_ClubPage::Start() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_Driver[0], GolfLangString::ClubDriver(lang));
    Text::SetText(m_Wood[0], GolfLangString::ClubWood(lang));
    Text::SetText(m_Iron[0], GolfLangString::ClubIron(lang));
    Text::SetText(m_Wedge[0], GolfLangString::ClubWedge(lang));
    Text::SetText(m_Putter[0], GolfLangString::ClubPutter(lang));
}

void OptionMain_ClubPage::Update() {
    const std::array<Pair*, kRows> pairs = Pairs();
    const std::array<Row, kRows>& rows = Rows();
    for (int i = 0; i < kRows; ++i) {
        // The field is a pointer to a member, so one loop can read a different option per row. The
        // value is loaded on each Update, so changes made outside this page show too.
        Text::SetText((*pairs[i])[1], rows[i].text((GolfDocment::gOption.*rows[i].field).load()));
    }
}

void OptionMain_ClubPage::Change(int row, int step) {
    SoundManager::PlayButton(0);
    const Row& r = Rows()[row];
    std::atomic<int>& option = GolfDocment::gOption.*r.field;
    // The step is scaled before clamping: a factor of 118 with step 1 becomes 120, and a further
    // step leaves it at 120. Clamping also pulls a stored value from outside the range back into
    // it.
    option.store(std::clamp(option.load() + r.scale * step, r.min, r.max));
    GolfDocment::gOption.FileSave();
}

const std::array<Row, OptionMain_ClubPage::kRows>& OptionMain_Dist1::Rows() const {
    static constexpr std::array<Row, kRows> kRowsTable{
        Factor(&GolfOption::m_DistanceFactor_HitYes_Driver),
        Factor(&GolfOption::m_DistanceFactor_HitYes_Wood),
        Factor(&GolfOption::m_DistanceFactor_HitYes_Iron),
        Factor(&GolfOption::m_DistanceFactor_HitYes_Wedge),
        Factor(&GolfOption::m_DistanceFactor_HitYes_Putter)};
    return kRowsTable;
}

const std::array<Row, OptionMain_ClubPage::kRows>& OptionMain_Dist2::Rows() const {
    static constexpr std::array<Row, kRows> kRowsTable{
        Factor(&GolfOption::m_DistanceFactor_HitNo_Driver),
        Factor(&GolfOption::m_DistanceFactor_HitNo_Wood),
        Factor(&GolfOption::m_DistanceFactor_HitNo_Iron),
        Factor(&GolfOption::m_DistanceFactor_HitNo_Wedge),
        Factor(&GolfOption::m_DistanceFactor_HitNo_Putter)};
    return kRowsTable;
}

const std::array<Row, OptionMain_ClubPage::kRows>& OptionMain_Angle1::Rows() const {
    // The four longer clubs run to 150 units, six whole arrow steps of 25. The putter has a
    // narrower range and reads in degrees instead.
    static constexpr std::array<Row, kRows> kRowsTable{{
        {&GolfOption::m_AngleCorrection_HitYes_Driver, -150, 150, 1, &HitAngleText},
        {&GolfOption::m_AngleCorrection_HitYes_Wood, -150, 150, 1, &HitAngleText},
        {&GolfOption::m_AngleCorrection_HitYes_Iron, -150, 150, 1, &HitAngleText},
        {&GolfOption::m_AngleCorrection_HitYes_Wedge, -150, 150, 1, &HitAngleText},
        {&GolfOption::m_AngleCorrection_HitYes_Putter, -50, 50, 1, &DegreeText},
    }};
    return kRowsTable;
}

const std::array<Row, OptionMain_ClubPage::kRows>& OptionMain_Angle2::Rows() const {
    static constexpr std::array<Row, kRows> kRowsTable{{
        {&GolfOption::m_AngleCorrection_HitNo_Driver, -100, 100, 1, &DegreeText},
        {&GolfOption::m_AngleCorrection_HitNo_Wood, -100, 100, 1, &DegreeText},
        {&GolfOption::m_AngleCorrection_HitNo_Iron, -100, 100, 1, &DegreeText},
        {&GolfOption::m_AngleCorrection_HitNo_Wedge, -100, 100, 1, &DegreeText},
        {&GolfOption::m_AngleCorrection_HitNo_Putter, -50, 50, 1, &DegreeText},
    }};
    return kRowsTable;
}

void OptionMain_Angle2::Start() {
    // The base Start writes the club names; without this call the override would leave them unset
    // and fill only the title.
    OptionMain_ClubPage::Start();
    Text::SetText(m_Title, UiPopup::LangText(GolfDocment::gPlay.GetLangMode(), kAngle2Title));
}
