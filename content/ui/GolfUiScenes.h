#pragma once

// Registers the golf settings screen "OptionMain" and the golf dialogs by scene name: the
// angle-correction popup "PopAngleCorrection1", the club-select popup "PopClubSelect" and the
// two score cards "PopScoreCard" and "PopScoreCard2".
void RegisterGolfUiScenes();

// The settings screen alone; RegisterGolfUiScenes calls it.
void RegisterGolfSettingsScenes();
