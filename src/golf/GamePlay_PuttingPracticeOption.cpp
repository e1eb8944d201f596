/*
 * Shows the putting practice's current lie, distance and green speed by polling the shared options
 * each frame while the panel is visible. The lie and distance are reduced to small picture
 * numbers, which name the sprite to load and are remembered so that an unchanged picture is not
 * set again. The texts have no such memory and are written each time.
 */
#include "golf/GamePlay_PuttingPracticeOption.h"

#include "golf/GolfPracticeSetup.h"
#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

int GamePlay_PuttingPracticeOption::LieNumber(float upDown, float rightLeft) {
    // Flat and level need an angle of exactly 0. Both at 0 give 1 * 3 + 1 + 1 = 5, the middle
    // picture; up 2 with left -1 gives 1, and down -2 with right 1 gives 9.
    const int row = upDown > 0.0f ? 0 : (upDown == 0.0f ? 1 : 2);
    const int column = rightLeft < 0.0f ? 0 : (rightLeft == 0.0f ? 1 : 2);
    return row * 3 + column + 1;
}

int GamePlay_PuttingPracticeOption::DistNumber(float distance) {
    // The limits apply to the number as stored, without converting units: 4 gives 1, 5 gives 2 and
    // 10 gives 3, whether metres, yards or feet.
    if (distance < 5.0f) {
        return 1;
    }
    return distance < 10.0f ? 2 : 3;
}

std::string GamePlay_PuttingPracticeOption::LiePath(int number) {
    // Two digits, zero-padded: number 5 gives "Lie/Lie05".
    return "Lie/Lie" + FormatNumber(number, "00");
}

std::string GamePlay_PuttingPracticeOption::DistPath(int number) {
    return "Dist/Dist" + FormatNumber(number, "00");
}

void GamePlay_PuttingPracticeOption::Update() {
    const bool shown = GolfPracticeSetup::PanelsShown(false);
    GolfPracticeSetup::SetShown(m_Mesh, shown);
    if (!shown) {
        return;
    }
    Lie_Update();
    Dist_Update();
    Speed_Update();
}

void GamePlay_PuttingPracticeOption::ShowPicture(const Handle<Image>& image, int n, int& shown,
                                                 const std::string& path) {
    Image* picture = image.get();
    if (n == shown || picture == nullptr || !Image::SpriteExists(path)) {
        return;
    }
    picture->setSprite(path);
    picture->gameObject()->SetActive(true);
    // Recorded only after the sprite is set; an early return leaves the old number, which is what
    // makes the next frame try again.
    shown = n;
}

void GamePlay_PuttingPracticeOption::Lie_Update() {
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    const int n = LieNumber(option.m_PuttingPractice_LieAngle_UpDown,
                            option.m_PuttingPractice_LieAngle_RightLeft);
    ShowPicture(m_Lie_Image, n, m_Lie_ImgNum, LiePath(n));
}

void GamePlay_PuttingPracticeOption::Dist_Update() {
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    const int n = DistNumber(option.m_PuttingPractice_Distance);
    ShowPicture(m_Dist_Image, n, m_Dist_ImgNum, DistPath(n));
    // Feet, too, show the yard symbol.
    Text::SetText(m_Dist_Text, FormatNumber(option.m_PuttingPractice_Distance, "0") + " " +
                                   GolfLangString::UnitMin(GolfDocment::gPlay.GetLangMode(),
                                                           option.m_DistUnit == 0));
}

void GamePlay_PuttingPracticeOption::Speed_Update() {
    Text::SetText(m_Speed_Text, FormatNumber(GolfDocment::gOption.m_GreenSpeed.load(), "0"));
}
