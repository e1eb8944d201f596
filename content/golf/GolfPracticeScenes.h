#pragma once

// The golf practice games' mode scenes, which the loader adds over their holes:
// "GamePlay_Long", "GamePlay_Putting", "GamePlay_MiniPutHoleIn" and "GamePlay_MiniPutHoleDist".
void RegisterGolfPracticeScenes();

void BuildGamePlayLong();
void BuildGamePlayPutting();
void BuildGamePlayMiniPutHoleIn();
void BuildGamePlayMiniPutHoleDist();
