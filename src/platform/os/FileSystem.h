#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File helpers over std::filesystem that never throw. A bad path (empty, missing, of the wrong
// kind, unreadable) answers false, an empty list, std::nullopt or -1. Symbolic links are
// followed, as the device's file API does.
class FileSystem {
  public:
    // The longest one-line file (a version mark, a language number) the game reads, in bytes.
    static constexpr std::size_t kMaxLineBytes = 4096;

    static bool Exists(const std::string& path);
    static bool IsFile(const std::string& path);  // a regular file
    static bool IsDirectory(const std::string& path);

    // Creates the folder and any missing parents; true when the folder exists afterwards.
    static bool CreateDirectories(const std::string& path);

    // Names (not paths) of the regular files / sub-folders directly in dir, sorted by their
    // bytes so every run lists them in the same order. Join them to dir to get paths.
    static std::vector<std::string> ListFiles(const std::string& dir);
    static std::vector<std::string> ListDirectories(const std::string& dir);

    // Copies one regular file. The target's folder must exist. An existing target is replaced
    // only when overwrite is true; a target that is a folder is refused.
    static bool Copy(const std::string& from, const std::string& to, bool overwrite);

    // Size in bytes of a regular file, -1 when it is missing or not a regular file.
    static std::int64_t Length(const std::string& path);

    // The whole file as bytes (no newline translation).
    static std::optional<std::string> ReadAllText(const std::string& path);
    // The same for a file of at most maxBytes; a larger one is refused (std::nullopt) with one
    // log line naming it, after reading no more than its size.
    static std::optional<std::string> ReadAllText(const std::string& path, std::int64_t maxBytes);
    // At most maxBytes from the start of a file, as bytes; std::nullopt when it cannot be read.
    static std::optional<std::string> ReadHead(const std::string& path, std::size_t maxBytes);
    // The first line of a text file (byte-order mark skipped, CR before the LF stripped),
    // reading at most maxBytes: "" for an empty file; std::nullopt when the file is missing or
    // its first line does not end within maxBytes (refused with one log line naming it).
    static std::optional<std::string> ReadFirstLine(const std::string& path, std::size_t maxBytes);
    // The file as text split into lines by SplitLines, without a leading byte-order mark.
    static std::optional<std::vector<std::string>> ReadAllLines(const std::string& path);
    // Splits on LF and strips one CR before each LF; the empty piece after a final LF is
    // dropped, so "a\nb\n" and "a\r\nb" both give {"a", "b"} and "" gives no lines.
    static std::vector<std::string> SplitLines(std::string_view text);

    // Removes a file or an empty folder; true when something was removed.
    static bool Remove(const std::string& path);
    // Removes a file or a whole tree; true when something was removed and nothing is left.
    static bool RemoveAll(const std::string& path);

    // True when path is root or lies below it, comparing lexically normalised absolute paths
    // (relative ones are taken from the working folder; ".." is applied, links are not
    // followed). For callers that must not write outside a target folder.
    static bool IsInside(const std::string& root, const std::string& path);
    // A packaged resource path such as "Sound/Effect/Hit04": relative, '/'-separated, with no
    // empty, "." or ".." part and no backslash, so it cannot leave the assets folder.
    static bool IsResourcePath(std::string_view path);
};
