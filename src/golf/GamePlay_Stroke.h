#pragma once

#include <vector>

#include "golf/GamePlay_StrokeBase.h"
#include "platform/core/Vector3.h"

// The mode scene "GamePlay_Stroke" of stroke play, on the object "GAMEPLAY_STROKE": every player
// from their own tee. Developer builds add a hole-skip button and a collision sweep of the
// hole's ground that nothing calls.
class GamePlay_Stroke : public GamePlay_StrokeBase {
  public:
    static constexpr const char* kSceneName = "GamePlay_Stroke";
    static constexpr const char* kObjectName = "GAMEPLAY_STROKE";
    static constexpr const char* kLoadingScene = "PopLoading";
    static constexpr int kRayLineEnd = 30000;  // hundredths of a metre
    static constexpr int kRayLineStep = 2;
    static constexpr int kRayColumns = 14000;  // x from -140.00 m in 0.02 m steps

    float m_AutoHoleSkipTime = 0.0f;  // never read or written
    int m_TestRay_Type = 0;           // 0 idle, 1 sweeping, 2 done
    int m_TestRay_Line = 0;           // sweep line, hundredths of a metre
    std::vector<Vector3> m_TestRay_List;

    void Awake() override;
    void Update() override;
    void OnGUI() override;

    void DrawHoleSkip();
    // The collision sweep: its button, one sweep line per call while sweeping, and its labels.
    void DrawRay();
    // One sweep line at z = line / 100: the points with no land or water under them.
    void TestRay_Line();
};
