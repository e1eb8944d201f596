#pragma once

#include <string>

// The texts of the update chain and the course-data popups, by language mode (0 English,
// 1 Korean, 2 Japanese, 3 Chinese simplified, 4 Chinese traditional). Chinese traditional and
// every mode outside 1 .. 3 read the English text; the button texts come from GolfLangString.
class ShellLangString {
  public:
    ShellLangString() = delete;

    // The copy-error message of the update chain.
    static std::string FileError(int langMode);
    // The restore popup: its question, its yes and no buttons and its two results.
    static std::string Restore_Question(int langMode);
    static std::string Restore_Yes(int langMode);
    static std::string Restore_No(int langMode);
    static std::string Restore_Success(int langMode);
    static std::string Restore_Failure(int langMode);
};
