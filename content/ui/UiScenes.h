#pragma once

// Registers the dialogs by scene name: "PopScoreCard3" (team score card), "PopExitGame" (exit
// dialog), "PopResult1" (referee result list), "PopMulligan" (retake), "PopInfo01"
// (information) and the message popups "PopMsgBox02", "PopMsgSafety", "PopMsgMethod" and
// "PopMsgHitMode".
void RegisterUiScenes();
