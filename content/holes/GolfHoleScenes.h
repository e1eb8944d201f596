#pragma once

#include <string>
#include <string_view>

struct HoleLayout;

// The golf hole scenes: course 11000 "Pelloren" ("11000_01H" .. "11000_18H") from the course
// record the update chain builds and the course's design rows, the driving range in metres
// ("03000_01H") and yards ("03000_02H"), the putting-practice green ("04000_01H") and the
// mini-game green ("04000_02H"). Each builder lays its hole out once; the meshes and pictures
// are made at every build of the scene. A design row the generator cannot lay out is logged
// by name and registers no scene.
inline constexpr int kPellorenCourse = 11000;
inline constexpr const char* kRangeMeterScene = "03000_01H";
inline constexpr const char* kRangeYardScene = "03000_02H";
inline constexpr const char* kPuttingGreenScene = "04000_01H";
inline constexpr const char* kMiniGreenScene = "04000_02H";

// "CCCCC_HHH": the course index formatted "00000", "_", the hole number "00", "H".
std::string GolfHoleSceneName(int course, int holeNumber);
void RegisterGolfHoleScenes();
// The layout a registered golf hole scene is built from; null for any other name.
const HoleLayout* GolfHoleLayout(std::string_view scene);
