#include "ui/GuidePages.h"

const GuideTab& GateGuideTab6() {
    static const GuideTab kPages{
        Page({"◈ x\n"}, {"◈ x\n"}, {"◈ x\n"}, {"◈ x\n"}, {"◈ x\n"}),
        Page({"◈ x\n"}, {"◈ x\n"}, {"◈ x\n"}, {"◈ x\n"}, {"◈ x\n"}),
    };
    return kPages;
}
