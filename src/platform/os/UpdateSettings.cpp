/*
 * Turns the settings text into a key and an install path, replacing values it cannot use with
 * empty strings, which stand for no key and the running program.
 */
#include "platform/os/UpdateSettings.h"

#include "platform/os/AppPaths.h"
#include "platform/os/FileSystem.h"
#include "platform/os/SettingsText.h"
#include "platform/os/UpdatePackage.h"

UpdateSettings UpdateSettings::Parse(std::string_view text) {
    UpdateSettings out;
    SettingsText::ForEach(text, [&out](std::string_view key, std::string_view value) {
        if (key == "PublicKey") {
            const auto raw = UpdatePackage::DecodeKeyText(value);
            // Assigned on every PublicKey entry, so a malformed one also clears a key taken from
            // an earlier entry.
            out.m_PublicKey =
                raw && raw->size() == UpdatePackage::kPublicKeyBytes ? *raw : std::string();
        } else if (key == "InstallPath") {
            out.m_InstallPath = !value.empty() && value.front() == '/' ? std::string(value) : "";
        }
    });
    return out;
}

UpdateSettings UpdateSettings::LoadFromDataFolder() {
    const auto text =
        FileSystem::ReadAllText(AppPaths::DataFolder() + "/" + std::string(kFileName));
    return text ? Parse(*text) : UpdateSettings{};
}
