#pragma once

#include <string>

// The sensor link's texts by language mode (0 English, 1 Korean, 2 Japanese, 3 Chinese
// simplified, 4 Chinese traditional): the supervisor's boxes and the pairing, assignment,
// sensor-play and low-battery popups. A language without its own text reads English.
class SensorLangString {
  public:
    SensorLangString() = delete;

    // Connection box, state 1: no sensor is registered.
    static std::string MsgBox1_Register(int langMode);
    // State 2: auto-connect is scanning. The English text ends in a space.
    static std::string MsgBox1_Connecting(int langMode);
    // State 3: the caption of the box's button that starts auto-connect again.
    static std::string MsgBox1_Connect(int langMode);
    // State 4: the Bluetooth adapter is being reset.
    static std::string MsgBox1_Reset(int langMode);
    // The low-battery box; the Korean text has two lines.
    static std::string MsgBox2_LowBattery(int langMode);

    // Pairing popup: the found-sensor and registered-sensor titles, the scan and close captions.
    static std::string Pop1_ScanTitle(int langMode);
    static std::string Pop1_ListTitle(int langMode);
    static std::string Pop1_ButScan(int langMode);
    static std::string Pop1_ButExit(int langMode);
    // Pairing popup message line of a code, without the sensor name some codes put before it;
    // an unknown code reads a single space.
    static std::string Pop1_Message(int code, int langMode);

    // Sensor-play choice popup: the message's eight pieces (0 to 7; others read "") and the
    // captions of button 0 (sensors) and button 1 (touch screen).
    static std::string Safety2_Message(int piece, int langMode);
    static std::string Safety2_Button(int button, int langMode);

    // Low-battery notice, two lines; Chinese traditional reads English.
    static std::string MsgBox01_LowBattery(int langMode);
};
