#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An app update package as the Linux build reads it: a short text header, then the payload (the
// new program), in one file whose detached Ed25519 signature sits beside it in "<file>.sig".
//
// Package file:
//   TOVARIX-UPDATE 1\n
//   Version=<version text>\n        (more "Key=Value" lines may follow; unknown keys are ignored)
//   \n                              (an empty line ends the header)
//   <payload bytes>
// Signature file: the 64-byte Ed25519 signature of the whole package file (header included, so
// the version cannot be changed without breaking it), in standard padded Base64; whitespace
// around it is ignored.
struct UpdatePackage {
    static constexpr std::string_view kMagic = "TOVARIX-UPDATE 1";
    static constexpr std::string_view kSignatureSuffix = ".sig";
    static constexpr std::size_t kMaxHeaderBytes = 4096;
    // The largest package file read for an install (the payload is a program).
    static constexpr std::int64_t kMaxPackageBytes = 256 * 1024 * 1024;
    // The largest signature file read.
    static constexpr std::int64_t kMaxSignatureBytes = 4096;
    static constexpr std::size_t kPublicKeyBytes = 32;
    static constexpr std::size_t kSignatureBytes = 64;

    std::string m_Version;  // never empty in a parsed package
    std::string m_Payload;

    // The header text for a version (what Parse reads), for packaging tools and tests.
    static std::string Header(std::string_view version);
    // A package from the file's bytes; none when the header is missing, too long, has no
    // version or the version is empty.
    static std::optional<UpdatePackage> Parse(std::string_view bytes);
    // The version in the header of a package file, reading no more than the header; none
    // when the file is missing or not a package.
    static std::optional<std::string> ReadVersion(const std::string& path);

    // True exactly when `signature` (kSignatureBytes raw bytes) is the Ed25519 signature of
    // `message` under `publicKey` (kPublicKeyBytes raw bytes). Wrong sizes answer false.
    static bool Verify(std::string_view message, std::string_view signature,
                       std::string_view publicKey);
    // The bytes of a key or signature text as the update files hold them: Base64 (see Base64)
    // with surrounding whitespace ignored; none when empty or malformed.
    static std::optional<std::string> DecodeKeyText(std::string_view text);
};
