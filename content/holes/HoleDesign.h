#pragma once

#include <vector>

// One design row of a stroke hole: how its centre line bends and what lies along it. The
// lengths come from the hole's course record; the row gives the shape. Features are placed by
// station (metres from the cup back along the centre line) and side (metres to the right of
// the line as the player faces the cup, negative to the left).
struct HoleDesign {
    struct Feature {
        float station = 0.0f;  // m from the cup along the line
        float side = 0.0f;     // m right of the line
        float a = 6.0f;        // m, radius along the line
        float b = 4.0f;        // m, radius across
        float angle = 0.0f;    // degrees the first axis is turned from the line, to the right
    };
    enum class OutKind { Stone, Bunker, Hazard };
    struct OutPatch {
        float station = 0.0f;
        int sideSign = 1;  // +1 right of the line, -1 left
        OutKind kind = OutKind::Stone;
    };

    float heading = 0.0f;       // degrees of the first leg: 0 plays toward -z, + turns right
    std::vector<float> turns;   // degrees at each turning point, + to the right
    std::vector<float> legs;    // m of each leg after a turn, in play order
    float fairwayHalf = 16.0f;  // m
    float corridor = 45.0f;     // m from the line to the OB line
    // The green: radii along and across the last leg, the cup's place from the green's centre
    // (m along toward the back, m to the right), its slope (degrees) and the direction it rises
    // toward (degrees from the line of play, + to the right).
    float greenLong = 15.0f;
    float greenWide = 12.0f;
    float pinAlong = 0.0f;
    float pinSide = 0.0f;
    float greenSlope = 1.5f;
    float greenRise = 0.0f;
    std::vector<Feature> bunkers;    // on the fairway and in the rough
    std::vector<Feature> greenside;  // beside the green
    std::vector<Feature> ponds;
    std::vector<Feature> hazards;
    int lakeSide = 0;  // 0 none, else the side of the lake beyond the OB line
    float lakeStation = 0.0f;
    bool road = false;  // a cart road crossing the hole
    float roadStation = 0.0f;
    float roadAngle = 0.0f;  // degrees off square to the line
    std::vector<OutPatch> outPatches;
    float treeSpacing = 28.0f;  // m between trees along the rough, 0 for none
    float roll = 1.0f;          // scale of the rolling ground
};
