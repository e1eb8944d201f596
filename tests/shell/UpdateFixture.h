#pragma once

#include <sodium.h>

#include <string>
#include <string_view>

#include "platform/os/Base64.h"
#include "platform/os/UpdatePackage.h"

// An Ed25519 key pair made for a test, and the files an update publisher would write.
struct TestSigningKey {
    std::string m_Public;
    std::string m_Secret;

    static TestSigningKey Make() {
        if (sodium_init() < 0) {
            return {};
        }
        TestSigningKey key;
        key.m_Public.resize(crypto_sign_PUBLICKEYBYTES);
        key.m_Secret.resize(crypto_sign_SECRETKEYBYTES);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(key.m_Public.data()),
                            reinterpret_cast<unsigned char*>(key.m_Secret.data()));
        return key;
    }

    std::string Sign(std::string_view message) const {
        std::string signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                             reinterpret_cast<const unsigned char*>(m_Secret.data()));
        return signature;
    }
};

// The package file's bytes for a version and payload.
inline std::string PackageBytes(std::string_view version, std::string_view payload) {
    return UpdatePackage::Header(version) + std::string(payload);
}

// The settings text with a public key and an install path.
inline std::string UpdateSettingsText(const TestSigningKey& key, const std::string& installPath) {
    return "PublicKey=" + Base64::Encode(key.m_Public) + "\nInstallPath=" + installPath + "\n";
}
