#pragma once

#include <optional>
#include <string>
#include <string_view>

// The project's one Base64 codec (libsodium's): the standard alphabet with its '=' padding and
// no line breaks, as update keys, update signatures and the course package texts store bytes.
class Base64 {
  public:
    // The empty text for no bytes.
    static std::string Encode(std::string_view bytes);
    // The bytes of a text in exactly that form (length a multiple of 4, padding where due);
    // none for anything else, whitespace included. The empty text gives no bytes.
    static std::optional<std::string> Decode(std::string_view text);
};
