#pragma once

#include "platform/engine/Handle.h"

class GameObject;
class Text;
class Transform;

// The golf game's screens: the golf setup scenes "GameSetup_Stroke" and "GameSetup_Mini01".
void RegisterGolfScenes();
// The stroke games' mode scenes "GamePlay_Stroke", "GamePlay_StrokeApproach" and
// "GamePlay_StrokePutting" (GolfStrokeScenes.cpp), which the hole loader adds over the hole.
void RegisterGolfStrokeScenes();

// The builders (GolfSetupScenes.cpp).
void BuildGameSetupStroke();
void BuildGameSetupMini01();

// The golf panel of the main menu (GolfMenuPanelContent.cpp) under `at`, drawn above the menu's
// other widgets; the panel keeps `golfCaption` (the menu's GOLF button) in the current language.
// Answers the panel's content, which the menu's GOLF button shows.
Handle<GameObject> BuildGolfMenuPanel(Transform* at, Text* golfCaption);
