#pragma once

#include <string>
#include <string_view>

// Who may update the app, and where an update goes: a settings file of the data folder that
// the machine's owner writes. Without a public key no update package is ever installed.
//
// File format (UTF-8, one "Key=Value" line each, other lines ignored):
//   PublicKey=<Ed25519 public key, 32 bytes in standard Base64>
//   InstallPath=<absolute path of the program file an update replaces>
// A malformed key counts as none; a missing or relative install path means the running
// program itself.
struct UpdateSettings {
    static constexpr std::string_view kFileName = "UpdateSettings.txt";  // in the data folder

    std::string m_PublicKey;    // raw key bytes; empty: none
    std::string m_InstallPath;  // empty: the running program

    static UpdateSettings Parse(std::string_view text);
    // kFileName in the app's data folder; no key and no path when the file is missing.
    static UpdateSettings LoadFromDataFolder();
};
