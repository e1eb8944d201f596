#pragma once

// The gateball game's own screens: the main menu "GameSelect01", the setup screen
// "GameSetup_GateBallCourt01" and the two mode scenes the hole loader adds,
// "GamePlay_GateBallCourt1" (court match) and "GamePlay_GateBallPractice1" (practice).
void RegisterGateBallMenuScenes();

// The builders, one file each.
void BuildGameSelect01();
void BuildGameSetupGateBallCourt01();
void BuildGamePlayGateBallCourt1();
void BuildGamePlayGateBallPractice1();
