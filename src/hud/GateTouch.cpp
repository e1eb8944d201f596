/*
 * Composes the touch captions each frame from the slot number and a virtual wording. GateTouch02
 * changes only that wording and shares the message handling, the number and the clock.
 */
#include "hud/GateTouch.h"

#include "model/GolfDocment.h"
#include "services/GolfLangString.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

void GateTouch01::OnMessage(const std::string& name, const std::string& argument) {
    if (name == "m_SlotNum") {
        TakeSlot(argument, m_SlotNum);
    }
}

bool GateTouch01::FrameCaption(std::string& caption) const {
    // TouchText is virtual, so this one body serves both the touch and the foul banner.
    caption = GolfLangString::BallCircleNumber(m_SlotNum) + TouchText();
    return true;
}

float GateTouch01::FrameTime() const {
    return GolfDocment::gPlay.m_TimeMove;
}

std::string GateTouch01::TouchText() const {
    return LangCaption(" Touch", {" 터치", " タッチ", " 触摸", " 触摸"});
}

std::string GateTouch02::TouchText() const {
    return LangCaption(" Touch Foul", {" 터치 위반", " タッチファウル", " 触摸犯规", " 觸摸犯規"});
}
