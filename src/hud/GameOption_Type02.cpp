/*
 * Lets the user cycle the ball and club speed units. A click goes through Step, which changes the
 * unit in gOption and saves it; the names on screen follow at the next Update, which rereads both
 * units each frame.
 */
#include "hud/GameOption_Type02.h"

#include <string>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

std::string UnitName(int unit) {
    return GolfLangString::SpeedUnit(GolfDocment::gPlay.GetLangMode(), unit);
}

// unit must refer to a field of gOption, as FileSave is called on that object. The result stays
// within 0..3: 3 with 1 reaches 4 and wraps to 0, 0 with -1 wraps to 3.
void Step(int& unit, int nMove) {
    SoundManager::PlayButton(0);
    unit += nMove;
    if (unit < 0) {
        unit = 3;
    } else if (unit >= 4) {
        unit = 0;
    }
    GolfDocment::gOption.FileSave();
}

}  // namespace

void GameOption_Type02::Start() {
    Ball_Init();
    Club_Init();
}

void GameOption_Type02::Update() {
    Ball_Update();
    Club_Update();
}

void GameOption_Type02::Ball_Init() {
    Text::SetText(m_Ball[0], "Ball Speed");
}

void GameOption_Type02::Club_Init() {
    Text::SetText(m_Club[0], "Club Speed");
}

void GameOption_Type02::Ball_Update() {
    Text::SetText(m_Ball[1], UnitName(GolfDocment::gOption.m_SpeedUnit_Ball));
}

void GameOption_Type02::Club_Update() {
    Text::SetText(m_Club[1], UnitName(GolfDocment::gOption.m_SpeedUnit_Club));
}

void GameOption_Type02::ButClick_Ball(int nMove) {
    Step(GolfDocment::gOption.m_SpeedUnit_Ball, nMove);
}

void GameOption_Type02::ButClick_Club(int nMove) {
    Step(GolfDocment::gOption.m_SpeedUnit_Club, nMove);
}

void GameOption_Type02::ButClick_Exit() {
    SoundManager::PlayButton(0);
    Object::Destroy(gameObject());
    SceneManager::UnloadScene(kSceneName);
}
