#pragma once

// The scenes of the in-play option panels: "GameOption_Type01" (target distance and unit),
// "GameOption_Type02" (speed units) and "GameOption_PuttingPractice" (green slope).
void RegisterOptionPanels();
