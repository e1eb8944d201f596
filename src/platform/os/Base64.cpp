/*
 * Wraps libsodium's encoder and strict decoder, sizing the output buffer before each call and
 * trimming it to the real length afterwards.
 */
#include "platform/os/Base64.h"

#include <sodium.h>

std::string Base64::Encode(std::string_view bytes) {
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);  // the terminating zero
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.empty()) {
        return std::string();
    }
    std::string out(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an `end` pointer, libsodium can report success although it stopped at a foreign
    // character, so the text counts as valid only when `end` reached its last byte.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                          text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}
