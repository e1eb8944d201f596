/*
 * Supplies the gate and finish captions that GateBanner animates. The gate captions are fixed at
 * start, while the finish caption is composed in each Update from the slot number.
 */
#include "hud/GateEffect.h"

#include "model/GolfDocment.h"
#include "services/GolfLangString.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

std::string GateEffect01::StartCaption() const {
    return LangCaption("1 Gate Pass", {"1 게이트 통과", "1 ゲート通過", "1 门通道", "1 門通道"});
}

std::string GateEffect02::StartCaption() const {
    return LangCaption("2 Gate Pass", {"2 게이트 통과", "2 ゲート通過", "2 门通道", "2 門通道"});
}

std::string GateEffect03::StartCaption() const {
    return LangCaption("3 Gate Pass", {"3 게이트 통과", "3 ゲート通過", "3 门通道", "3 門通道"});
}

void GateEffect04::OnMessage(const std::string& name, const std::string& argument) {
    if (name == "m_UserNum") {
        TakeSlot(argument, m_UserNum);
    }
}

bool GateEffect04::FrameCaption(std::string& caption) const {
    // Composed before the banner moves in each frame, so a slot number that arrives after Start
    // still replaces the blank start caption.
    caption = GolfLangString::BallCircleNumber(m_UserNum) +
              LangCaption(" Finish", {" 완료", " 完了", " 完成", " 完成"});
    return true;
}
