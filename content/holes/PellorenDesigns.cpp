#include "holes/PellorenDesigns.h"

namespace {

using F = HoleDesign::Feature;
using Out = HoleDesign::OutPatch;
using Kind = HoleDesign::OutKind;

std::array<HoleDesign, 18> Rows() {
    std::array<HoleDesign, 18> r;
    // 1: par 4, a gentle dog-leg right.
    r[0].heading = 0.0f;
    r[0].turns = {25.0f};
    r[0].legs = {150.0f};
    r[0].bunkers = {F{165.0f, -22.0f, 9.0f, 5.0f, 10.0f}};
    r[0].greenside = {F{6.0f, -20.0f, 5.0f, 3.5f, 0.0f}, F{-25.0f, 16.0f, 4.0f, 3.0f, 20.0f}};
    r[0].greenSlope = 1.5f;
    r[0].greenRise = 0.0f;
    // 2: par 4 left, the cart road across the fairway.
    r[1].heading = -10.0f;
    r[1].turns = {-30.0f};
    r[1].legs = {120.0f};
    r[1].road = true;
    r[1].roadStation = 190.0f;
    r[1].roadAngle = 10.0f;
    r[1].greenside = {F{4.0f, 20.0f, 5.0f, 3.0f, 0.0f}};
    r[1].greenSlope = 2.0f;
    r[1].greenRise = 30.0f;
    // 3: par 5, left then right, a pond on the right of the second leg.
    r[2].heading = 10.0f;
    r[2].turns = {-35.0f, 30.0f};
    r[2].legs = {170.0f, 150.0f};
    r[2].ponds = {F{260.0f, 29.0f, 18.0f, 8.0f, 0.0f}};
    r[2].bunkers = {F{120.0f, -23.0f, 8.0f, 4.5f, 0.0f}};
    r[2].greenside = {F{5.0f, -20.0f, 5.0f, 3.0f, 0.0f}, F{3.0f, 20.0f, 5.0f, 3.0f, 0.0f}};
    r[2].greenSlope = 1.2f;
    r[2].greenRise = -20.0f;
    // 4: par 3 over water.
    r[3].heading = 5.0f;
    r[3].ponds = {F{88.0f, 0.0f, 12.0f, 20.0f, 0.0f}};
    r[3].greenside = {F{2.0f, -20.0f, 4.5f, 3.0f, 0.0f}, F{-25.0f, 6.0f, 3.0f, 5.0f, 0.0f}};
    r[3].greenSlope = 2.2f;
    r[3].greenRise = 180.0f;
    // 5: par 4 right, a hazard on the left.
    r[4].heading = -5.0f;
    r[4].turns = {20.0f};
    r[4].legs = {170.0f};
    r[4].hazards = {F{120.0f, -33.0f, 14.0f, 7.0f, 0.0f}};
    r[4].bunkers = {F{200.0f, 23.0f, 8.0f, 4.5f, 0.0f}};
    r[4].greenside = {F{6.0f, 20.0f, 5.0f, 3.0f, 0.0f}};
    r[4].greenSlope = 1.0f;
    // 6: par 5 bending right twice.
    r[5].heading = -15.0f;
    r[5].turns = {30.0f, 20.0f};
    r[5].legs = {140.0f, 140.0f};
    r[5].bunkers = {F{150.0f, -23.0f, 9.0f, 5.0f, 0.0f}, F{300.0f, 23.0f, 8.0f, 4.5f, 0.0f}};
    r[5].greenside = {F{4.0f, -20.0f, 5.0f, 3.0f, 0.0f}};
    r[5].greenSlope = 1.8f;
    r[5].greenRise = 90.0f;
    // 7: par 4 left, a lake beyond the OB line on the left.
    r[6].heading = 10.0f;
    r[6].turns = {-25.0f};
    r[6].legs = {130.0f};
    r[6].lakeSide = -1;
    r[6].lakeStation = 200.0f;
    r[6].outPatches = {Out{120.0f, 1, Kind::Stone}};
    r[6].greenside = {F{5.0f, 20.0f, 5.0f, 3.0f, 0.0f}};
    r[6].greenSlope = 2.5f;
    r[6].greenRise = -45.0f;
    // 8: par 3, a pond to the right of the approach.
    r[7].heading = -8.0f;
    r[7].ponds = {F{50.0f, 29.0f, 10.0f, 7.0f, 0.0f}};
    r[7].greenside = {F{3.0f, -20.0f, 5.0f, 3.0f, 0.0f}, F{-25.0f, 10.0f, 3.0f, 5.0f, 0.0f}};
    r[7].greenSlope = 1.6f;
    // 9: par 4 right, the cart road again.
    r[8].heading = 0.0f;
    r[8].turns = {35.0f};
    r[8].legs = {140.0f};
    r[8].road = true;
    r[8].roadStation = 250.0f;
    r[8].roadAngle = -10.0f;
    r[8].greenside = {F{4.0f, -20.0f, 5.0f, 3.0f, 0.0f}};
    r[8].greenSlope = 1.4f;
    r[8].greenRise = 60.0f;
    // 10: par 4, a sharp dog-leg left past a pond.
    r[9].heading = 5.0f;
    r[9].turns = {-40.0f};
    r[9].legs = {110.0f};
    r[9].ponds = {F{150.0f, -29.0f, 16.0f, 7.0f, 0.0f}};
    r[9].greenside = {F{5.0f, 20.0f, 5.0f, 3.0f, 0.0f}};
    r[9].greenSlope = 2.0f;
    r[9].greenRise = 0.0f;
    // 11: par 4 right, stone and bunker patches beyond the OB line.
    r[10].heading = -10.0f;
    r[10].turns = {30.0f};
    r[10].legs = {130.0f};
    r[10].outPatches = {Out{200.0f, -1, Kind::Bunker}, Out{260.0f, 1, Kind::Hazard}};
    r[10].bunkers = {F{140.0f, 23.0f, 8.0f, 4.5f, 0.0f}};
    r[10].greenside = {F{4.0f, -20.0f, 5.0f, 3.0f, 0.0f}};
    r[10].greenSlope = 1.3f;
    // 12: par 5, the long one: past a pond, then a right-angled step round the trees.
    r[11].heading = 0.0f;
    r[11].turns = {70.0f, -70.0f};
    r[11].legs = {200.0f, 180.0f};
    r[11].corridor = 50.0f;
    r[11].ponds = {F{480.0f, 29.0f, 16.0f, 7.0f, 0.0f}};
    r[11].bunkers = {F{300.0f, 24.0f, 8.0f, 4.5f, 0.0f}};
    r[11].greenside = {F{5.0f, -20.0f, 5.0f, 3.0f, 0.0f}, F{3.0f, 20.0f, 5.0f, 3.0f, 0.0f}};
    r[11].greenSlope = 1.7f;
    r[11].greenRise = 15.0f;
    // 13: par 4 left, a lake beyond the OB line on the right.
    r[12].heading = 12.0f;
    r[12].turns = {-20.0f};
    r[12].legs = {150.0f};
    r[12].lakeSide = 1;
    r[12].lakeStation = 220.0f;
    r[12].greenside = {F{5.0f, 20.0f, 5.0f, 3.0f, 0.0f}};
    r[12].greenSlope = 0.8f;
    // 14: par 5, left then right round a pond.
    r[13].heading = -5.0f;
    r[13].turns = {-30.0f, 35.0f};
    r[13].legs = {160.0f, 160.0f};
    r[13].ponds = {F{230.0f, -29.0f, 18.0f, 8.0f, 0.0f}};
    r[13].greenside = {F{4.0f, 20.0f, 5.0f, 3.0f, 0.0f}};
    r[13].greenSlope = 2.4f;
    r[13].greenRise = -90.0f;
    // 15: par 3, a hazard short left.
    r[14].heading = 0.0f;
    r[14].hazards = {F{64.0f, -28.0f, 8.0f, 5.0f, 0.0f}};
    r[14].greenside = {F{3.0f, 20.0f, 5.0f, 3.0f, 0.0f}};
    r[14].greenSlope = 1.9f;
    // 16: par 4 right, stone beyond the OB line.
    r[15].heading = -12.0f;
    r[15].turns = {25.0f};
    r[15].legs = {140.0f};
    r[15].outPatches = {Out{180.0f, -1, Kind::Stone}};
    r[15].bunkers = {F{190.0f, -23.0f, 8.0f, 4.5f, 0.0f}};
    r[15].greenside = {F{5.0f, 20.0f, 5.0f, 3.0f, 0.0f}};
    r[15].greenSlope = 1.1f;
    // 17: par 3 ringed by bunkers.
    r[16].heading = 8.0f;
    r[16].greenside = {F{4.0f, -20.0f, 5.0f, 3.0f, 0.0f}, F{2.0f, 20.0f, 5.0f, 3.0f, 0.0f},
                       F{-25.0f, 0.0f, 3.0f, 6.0f, 0.0f}};
    r[16].greenSlope = 2.8f;
    r[16].greenRise = 120.0f;
    // 18: par 4 left, a pond outside the corner.
    r[17].heading = 0.0f;
    r[17].turns = {-30.0f};
    r[17].legs = {140.0f};
    r[17].ponds = {F{160.0f, 29.0f, 14.0f, 7.0f, 0.0f}};
    r[17].greenside = {F{5.0f, -20.0f, 5.0f, 3.0f, 0.0f}, F{2.0f, 20.0f, 5.0f, 3.0f, 0.0f}};
    r[17].greenSlope = 1.5f;
    r[17].greenRise = 0.0f;
    return r;
}

}  // namespace

const std::array<HoleDesign, 18>& PellorenDesigns() {
    static const std::array<HoleDesign, 18> rows = Rows();
    return rows;
}
