/*
 * Reads three fixed-length letter values from a settings text over a set of defaults, and writes
 * them back in the same form. Loading goes from the data folder's path to the file's text to
 * Parse.
 */
#include "platform/ble/SensorIdentity.h"

#include "platform/os/AppPaths.h"
#include "platform/os/FileSystem.h"
#include "platform/os/SettingsText.h"

bool SensorIdentity::IsLetters(std::string_view text, std::size_t n) {
    if (text.size() != n) {
        return false;
    }
    for (char c : text) {
        // The plain range check keeps the result independent of the locale, unlike isupper.
        if (c < 'A' || c > 'Z') {
            return false;
        }
    }
    return true;
}

SensorIdentity SensorIdentity::Parse(std::string_view text) {
    SensorIdentity out;
    SettingsText::ForEach(text, [&out](std::string_view key, std::string_view value) {
        // A value that fails the check changes nothing; if a key is reported twice, the later
        // valid value wins.
        if (key == "IdentityReply" && IsLetters(value, kIdentityReplyLength)) {
            out.m_IdentityReply = value;
        } else if (key == "AuthTag" && IsLetters(value, kAuthTagLength)) {
            out.m_AuthTag = value;
        } else if (key == "NameLetters" && IsLetters(value, kNameLettersLength)) {
            out.m_NameLetters = value;
        }
    });
    return out;
}

SensorIdentity SensorIdentity::Load(const std::string& path) {
    const auto text = FileSystem::ReadAllText(path);
    // An unreadable file gives the defaults.
    return text ? Parse(*text) : Defaults();
}

SensorIdentity SensorIdentity::LoadFromDataFolder() {
    return Load(AppPaths::DataFolder() + "/" + std::string(kFileName));
}

std::string SensorIdentity::ToText() const {
    return "IdentityReply=" + m_IdentityReply + "\nAuthTag=" + m_AuthTag +
           "\nNameLetters=" + m_NameLetters + "\n";
}
