/*
 * Turns values of six enumerations into text for display. Each overload pairs members with their
 * spellings in a braced list and hands the value to EnumNameFrom, which walks the list in order,
 * returns the first match and otherwise falls back to the decimal number. The lists are kept by
 * hand, so a member added to an enumeration shows as a number until it gets a pair here. Nothing
 * is stored between calls.
 */
#include "model/GolfEnumName.h"

namespace _GolfLib {

std::string EnumName(_BALL_STATE value) {
    using E = _BALL_STATE;
    // The result is a new std::string built from the literal, so the caller may keep it.
    return EnumNameFrom<E>(
        value, {{E::NO, "NO"}, {E::READY, "READY"}, {E::MOVE, "MOVE"}, {E::STOP, "STOP"}});
}

std::string EnumName(_BALL_STATE_MOVE value) {
    using E = _BALL_STATE_MOVE;
    // NO is also a name in the _BALL_STATE list, so the text alone does not tell which of the two
    // enumerations it came from.
    return EnumNameFrom<E>(
        value, {{E::NO, "NO"}, {E::FLY, "FLY"}, {E::BOUND, "BOUND"}, {E::ROLL, "ROLL"}});
}

std::string EnumName(_GOLF_CLUB value) {
    using E = _GOLF_CLUB;
    // The order of the pairs matters only if two members share a number; the earlier pair would
    // then win.
    return EnumNameFrom<E>(value, {{E::NO, "NO"},
                                   {E::DRIVER, "DRIVER"},
                                   {E::WOOD3, "WOOD3"},
                                   {E::WOOD5, "WOOD5"},
                                   {E::IRON3, "IRON3"},
                                   {E::IRON4, "IRON4"},
                                   {E::IRON5, "IRON5"},
                                   {E::IRON6, "IRON6"},
                                   {E::IRON7, "IRON7"},
                                   {E::IRON8, "IRON8"},
                                   {E::IRON9, "IRON9"},
                                   {E::WEDGE_P, "WEDGE_P"},
                                   {E::WEDGE_A, "WEDGE_A"},
                                   {E::WEDGE_S, "WEDGE_S"},
                                   {E::PUTTER, "PUTTER"}});
}

std::string EnumName(_GOLF_LEVEL value) {
    using E = _GOLF_LEVEL;
    // MAX has a pair although it is the count, so 3 reads "MAX" while 4 reads "4".
    return EnumNameFrom<E>(value,
                           {{E::LOW, "LOW"}, {E::AMA, "AMA"}, {E::PRO, "PRO"}, {E::MAX, "MAX"}});
}

std::string EnumName(_COMPILE_COMPANY value) {
    using E = _COMPILE_COMPANY;
    // Renaming a member breaks the build here, but its quoted text has to be changed by hand.
    return EnumNameFrom<E>(value, {{E::KELVO, "KELVO"},
                                   {E::TAVIK, "TAVIK"},
                                   {E::OSPRA, "OSPRA"},
                                   {E::XOLA, "XOLA"},
                                   {E::NUVIA, "NUVIA"},
                                   {E::BRELLIN, "BRELLIN"}});
}

std::string EnumName(_COMPILE_LANGUAGE value) {
    using E = _COMPILE_LANGUAGE;
    // Matching is by equality, not by bits: ENG_KOREA needs its own pair and is not put together
    // from ENGLISH and KOREA.
    return EnumNameFrom<E>(value, {{E::ALL, "ALL"},
                                   {E::ENGLISH, "ENGLISH"},
                                   {E::KOREA, "KOREA"},
                                   {E::JAPAN, "JAPAN"},
                                   {E::CHINA, "CHINA"},
                                   {E::TAIWAN, "TAIWAN"},
                                   {E::ENG_KOREA, "ENG_KOREA"},
                                   {E::ENG_JAPAN, "ENG_JAPAN"},
                                   {E::ENG_CHINA, "ENG_CHINA"},
                                   {E::ENG_TAIWAN, "ENG_TAIWAN"},
                                   {E::ENG_KOREA_CHINA, "ENG_KOREA_CHINA"}});
}

}  // namespace _GolfLib
