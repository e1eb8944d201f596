#pragma once

// The gateball hole scenes: the court match on the 20 x 15 m court ("05100_01H") and on the
// 25 x 20 m court ("05100_02H"), and the practice ground ("05000_01H", the large court with
// the practice rings). Each holds the terrain "21_TERRAIN/Terrain", the gate markers
// "21_TERRAIN/Gate01" to "Gate03" (each with its posts "PostA" and "PostB" and its "Bar",
// every one with its collider), the goal pole "21_TERRAIN/Gate04" with its collider, the
// cup marker at the pole, the tee markers (every tee at the start point), tee aims, tee boxes
// (the start area's corners), the light, the scene's own camera with its sky, and a guide
// line through the three gates. Also registers the ball templates.
inline constexpr const char* kGateBallCourtSmallScene = "05100_01H";
inline constexpr const char* kGateBallCourtLargeScene = "05100_02H";
inline constexpr const char* kGateBallPracticeScene = "05000_01H";

void RegisterCourtScenes();
