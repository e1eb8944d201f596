/*
 * Turns a surface code into display text through a table of code and name pairs that EnumNameFrom
 * searches.
 */
#include "play/GolfAreaName.h"

#include "model/GolfEnumName.h"

namespace _GolfLib {

std::string EnumName(_GOLF_AREA value) {
    using E = _GOLF_AREA;
    // The rows are written out by hand and nothing here ties them to the enumeration, so a code
    // added to _GOLF_AREA needs its own row to show a name. Codes such as 30 or 100, kept in the
    // same field by other rules, match no row and take the fallback of EnumNameFrom.
    return EnumNameFrom<E>(value, {{E::NO, "NO"},
                                   {E::GREEN, "GREEN"},
                                   {E::FAIR, "FAIR"},
                                   {E::ROUGH, "ROUGH"},
                                   {E::BUNKER1, "BUNKER1"},
                                   {E::BUNKER2, "BUNKER2"},
                                   {E::ROAD, "ROAD"},
                                   {E::WATER, "WATER"},
                                   {E::HOLECUP, "HOLECUP"},
                                   {E::HAZARD, "HAZARD"},
                                   {E::APRON, "APRON"},
                                   {E::OB, "OB"},
                                   {E::OB_ROAD, "OB_ROAD"},
                                   {E::OB_BUNKER, "OB_BUNKER"},
                                   {E::OB_STONE, "OB_STONE"},
                                   {E::OB_WATER, "OB_WATER"},
                                   {E::OB_HAZARD, "OB_HAZARD"},
                                   {E::OB_OUT, "OB_OUT"},
                                   {E::GB_GREEN, "GB_GREEN"},
                                   {E::GB_LINE1, "GB_LINE1"},
                                   {E::GB_LINE2, "GB_LINE2"},
                                   {E::GB_OUT1, "GB_OUT1"},
                                   {E::GB_OUT2, "GB_OUT2"},
                                   {E::MINI_GAME_SCORE, "MINI_GAME_SCORE"}});
}

}  // namespace _GolfLib
