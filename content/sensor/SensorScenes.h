#pragma once

// Registers the sensor link's popups by scene name: "PopBlueTooth1" (pairing), "PopBlueTooth2"
// (assignment), "PopMsgSafety2" (sensor-play choice) and "PopMsgBox01" (low-battery notice).
void RegisterSensorScenes();
