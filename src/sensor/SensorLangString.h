#pragma once

#include <string>

// The sensor supervisor's box texts by language mode (0 English, 1 Korean, 2 Japanese,
// 3 Chinese simplified, 4 Chinese traditional); a language without its own text reads English.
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
};
