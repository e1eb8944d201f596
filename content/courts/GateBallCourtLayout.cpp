/*
 * Holds the fixed measurements of the two courts and picks one by court type.
 */
#include "courts/GateBallCourtLayout.h"

const GateBallCourtLayout& GateBallCourtLayout::ForCourtType(int courtType) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The pole keeps its zero default, the court centre.
    static const GateBallCourtLayout small = [] {
        GateBallCourtLayout c;
        c.halfX = 10.0f;
        c.halfZ = 7.5f;
        c.gate1 = {-8.0f, 0.0f, 3.5f};
        c.gate2 = {2.0f, 0.0f, -5.5f};
        c.gate3 = {0.0f, 0.0f, 5.5f};
        c.startMin = {-9.0f, 0.0f, 7.5f};
        c.startMax = {-7.0f, 0.0f, 8.5f};
        return c;
    }();
    static const GateBallCourtLayout large = [] {
        GateBallCourtLayout c;
        c.halfX = 12.5f;
        c.halfZ = 10.0f;
        c.gate1 = {-10.5f, 0.0f, 6.0f};
        c.gate2 = {2.5f, 0.0f, -8.0f};
        c.gate3 = {0.0f, 0.0f, 8.0f};
        c.startMin = {-11.5f, 0.0f, 10.0f};
        c.startMax = {-9.5f, 0.0f, 11.0f};
        return c;
    }();
    return courtType == 0 ? small : large;
}
