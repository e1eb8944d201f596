/*
 * Supplies the three pages on the touch swing, in the order press, drag, release, each with its
 * text in English, Korean, Japanese, Simplified Chinese and Traditional Chinese.
 */
#include "ui/GuidePages.h"

// The touch swing: touch, distance and release.
const GuideTab& GameGuideTab3() {
    // The limits of 20 metres and 3 degrees are written into the text of each language and not
    // taken from any constant, so a change to the touch swing's limits has to be carried into all
    // five blocks by hand.
    static const GuideTab kPages{
        Page({"◈ Touch\n", "  Press the circle on the right of the screen\n",
              "  and pull it down.\n"},
             {"◈ 터치\n", "  화면 오른쪽의 원을 누르고\n", "  아래로 당기세요.\n"},
             {"◈ タッチ\n", "  画面右側の円を押して\n", "  下に引いてください。\n"},
             {"◈ 触摸\n", "  按住屏幕右侧的圆圈\n", "  向下拉。\n"},
             {"◈ 觸摸\n", "  按住螢幕右側的圓圈\n", "  向下拉。\n"}),
        Page(
            {"◈ Distance control\n", "  Drag to the desired position.\n", "  At most 20 metres.\n"},
            {"◈ 거리 조절\n", "  원하는 위치까지 드래그하세요.\n", "  최대 20미터입니다.\n"},
            {"◈ 距離の調整\n", "  望む位置までドラッグしてください。\n",
             "  最大20メートルです。\n"},
            {"◈ 距离调节\n", "  拖到想要的位置。\n", "  最远20米。\n"},
            {"◈ 距離調節\n", "  拖到想要的位置。\n", "  最遠20公尺。\n"}),
        Page({"◈ Let go of one's hands.\n",
              "  Watch the direction: the maximum angle is 3 degrees.\n",
              "  The ball speeds up in proportion to the force.\n"},
             {"◈ 손을 놓으세요.\n", "  방향을 보세요. 최대 각도는 3도입니다.\n",
              "  힘에 비례해 공이 빨라집니다.\n"},
             {"◈ 手を離してください。\n", "  方向に注意。最大角度は3度です。\n",
              "  力に比例してボールが速くなります。\n"},
             {"◈ 松开手。\n", "  注意方向,最大角度为3度。\n", "  球速与力度成正比。\n"},
             {"◈ 鬆開手。\n", "  注意方向,最大角度為3度。\n", "  球速與力度成正比。\n"}),
    };
    // The table lives until the program ends, so callers may keep the reference.
    return kPages;
}
