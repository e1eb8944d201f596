#pragma once

class GameObject;

// The sensor link's part of the persistent root: adds the sensor supervisor (Main_Senser), the
// ready indicator (Main_Ready) and the in-play menu (Main_Menu) to `root`, and builds their
// widgets on the overlay canvas "SensorOverlay" under it, above the screens and below the
// popups: the connection icon (the pairing popup's button), five battery gauges (the sensor
// assignment popup's button), the connection and low-battery boxes, the club icon group with
// its gauge markers, the name tag, and the menu tab with its entries.
void AddSensorOverlay(GameObject* root);
