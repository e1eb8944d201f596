/*
 * Reads the update package format and checks detached signatures with libsodium. Parse and
 * ReadVersion share SplitHeader, which finds the header lines and the payload offset, and
 * VersionOf, which picks the version from those lines. Neither of them checks a signature: Verify
 * is a separate step over the whole package bytes, taking the raw signature and key that
 * DecodeKeyText produces from Base64.
 */
#include "platform/os/UpdatePackage.h"

#include <sodium.h>

#include <vector>

#include "platform/os/Base64.h"
#include "platform/os/FileSystem.h"

namespace {

constexpr std::string_view kVersionKey = "Version=";

// The static local runs the initialisation once per process and keeps its result, so a failure
// makes every later Verify answer false.
bool LibraryReady() {
    // sodium_init is safe to call again and from several threads; it answers 1 when done before.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// The header's lines (without the magic line) and where the payload starts; none when the
// bytes do not start with a complete header.
struct HeaderSplit {
    // Views into the bytes given to SplitHeader, which must outlive this struct.
    std::vector<std::string_view> lines;
    std::size_t payloadStart = 0;
};

// Walks the header line by line up to the first empty line. For "TOVARIX-UPDATE
// 1\nVersion=1.2\n\n" the lines take 17, 12 and 1 bytes, so payloadStart is 30. Lines split on
// '\n' alone and the magic must match exactly, so a header with "\r\n" endings is refused.
std::optional<HeaderSplit> SplitHeader(std::string_view bytes) {
    HeaderSplit out;
    std::size_t pos = 0;
    bool first = true;
    while (pos < bytes.size() && pos <= UpdatePackage::kMaxHeaderBytes) {
        const auto end = bytes.find('\n', pos);
        // The limit applies to the newline's index, so the last newline may sit at index 4096 at
        // most.
        if (end == std::string_view::npos || end > UpdatePackage::kMaxHeaderBytes) {
            return std::nullopt;
        }
        const std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (first) {
            if (line != UpdatePackage::kMagic) {
                return std::nullopt;
            }
            first = false;
            continue;
        }
        if (line.empty()) {
            out.payloadStart = pos;
            return out;
        }
        out.lines.push_back(line);
    }
    return std::nullopt;
}

// The first Version line decides: if its value is blank the answer is none, even when a later line
// holds one.
std::optional<std::string> VersionOf(const HeaderSplit& header) {
    for (std::string_view line : header.lines) {
        if (line.substr(0, kVersionKey.size()) == kVersionKey) {
            const std::string_view version = Trim(line.substr(kVersionKey.size()));
            if (version.empty()) {
                return std::nullopt;
            }
            return std::string(version);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string UpdatePackage::Header(std::string_view version) {
    return std::string(kMagic) + "\n" + std::string(kVersionKey) + std::string(version) + "\n\n";
}

std::optional<UpdatePackage> UpdatePackage::Parse(std::string_view bytes) {
    const auto header = SplitHeader(bytes);
    if (!header) {
        return std::nullopt;
    }
    auto version = VersionOf(*header);
    if (!version) {
        return std::nullopt;
    }
    UpdatePackage out;
    out.m_Version = std::move(*version);
    // Copied as raw bytes, so newlines and zero bytes in the payload survive; an empty payload is
    // accepted.
    out.m_Payload = std::string(bytes.substr(header->payloadStart));
    return out;
}

std::optional<std::string> UpdatePackage::ReadVersion(const std::string& path) {
    // One byte more than the limit, because SplitHeader accepts a newline at index
    // kMaxHeaderBytes.
    const std::optional<std::string> head = FileSystem::ReadHead(path, kMaxHeaderBytes + 1);
    if (!head) {
        return std::nullopt;
    }
    const auto header = SplitHeader(*head);
    return header ? VersionOf(*header) : std::nullopt;
}

bool UpdatePackage::Verify(std::string_view message, std::string_view signature,
                           std::string_view publicKey) {
    static_assert(kSignatureBytes == crypto_sign_BYTES);
    static_assert(kPublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
    // The sizes must be checked first, since libsodium takes bare pointers for the signature and
    // key and reads fixed lengths from them.
    if (signature.size() != kSignatureBytes || publicKey.size() != kPublicKeyBytes ||
        !LibraryReady()) {
        return false;
    }
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char*>(signature.data()),
               reinterpret_cast<const unsigned char*>(message.data()), message.size(),
               reinterpret_cast<const unsigned char*>(publicKey.data())) == 0;
}

// The decoded length is not checked here; UpdateSettings::Parse and Verify each compare it with
// the size they need.
std::optional<std::string> UpdatePackage::DecodeKeyText(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    return Base64::Decode(trimmed);
}
