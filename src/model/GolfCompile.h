#pragma once

#include <string>

namespace _GolfLib {

// Build flavour: KEYBOARD is the developer build (debug log, developer overlays and keys).
enum class _COMPILE_VERSION : int {
    FORMAL = 0,
    KEYBOARD = 1,
};

// The firm an edition is made for; it picks the update package name, edition art and rules.
enum class _COMPILE_COMPANY : int {
    KELVO = 0,
    TAVIK = 1,
    OSPRA = 2,
    XOLA = 3,
    NUVIA = 4,
    BRELLIN = 5,
};

enum class _COMPILE_PRODUCT : int {
    BOARD = 0,
    MOBILE = 1,
};

// Languages an edition offers on its language pages.
enum class _COMPILE_LANGUAGE : int {
    ALL = 0,
    ENGLISH = 1,
    KOREA = 2,
    JAPAN = 3,
    CHINA = 4,
    TAIWAN = 5,
    ENG_KOREA = 100,
    ENG_JAPAN = 101,
    ENG_CHINA = 102,
    ENG_TAIWAN = 103,
    ENG_KOREA_CHINA = 200,
};

// The edition switches, fixed when the record is built and never changed afterwards.
struct GolfCompile {
    _COMPILE_VERSION m_Compile_Version = _COMPILE_VERSION::FORMAL;
    _COMPILE_COMPANY m_Compile_Company = _COMPILE_COMPANY::BRELLIN;
    _COMPILE_PRODUCT m_Compile_Product = _COMPILE_PRODUCT::MOBILE;  // not consulted
    _COMPILE_LANGUAGE m_Compile_Language = _COMPILE_LANGUAGE::ALL;
    std::string m_Compile_CountryCode = "NULL";  // held, not interpreted

    _COMPILE_VERSION Compile_GetVersion() const { return m_Compile_Version; }
    _COMPILE_COMPANY Compile_GetCompany() const { return m_Compile_Company; }
    _COMPILE_PRODUCT Compile_GetProduct() const { return m_Compile_Product; }
    _COMPILE_LANGUAGE Compile_GetLanguage() const { return m_Compile_Language; }
};

}  // namespace _GolfLib
