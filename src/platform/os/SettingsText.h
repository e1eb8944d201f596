#pragma once

#include <functional>
#include <string_view>

// The small "Key=Value" settings files of the data folder (sensor identity, update key): one
// setting a line, the value everything after the first '='. Lines without '=' are skipped, and
// so is a byte-order mark before the first line; what a key means and which values are good is
// the reader's business.
class SettingsText {
  public:
    using Visitor = std::function<void(std::string_view key, std::string_view value)>;
    static void ForEach(std::string_view text, const Visitor& visit);
};
