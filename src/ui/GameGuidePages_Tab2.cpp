/*
 * Supplies the five pages that lead a player through a sensor swing, from taking the posture to
 * what to check when the ball stays put. The pages stand in the order in which the player acts,
 * and each one holds its text in English, Korean, Japanese, Simplified Chinese and Traditional
 * Chinese, in that order. The function only hands out the finished table and computes nothing from
 * game state.
 */
#include "ui/GuidePages.h"

// Sensor play: the ready posture, the ready button, the wait, the swing and a ball that stays.
const GuideTab& GameGuideTab2() {
    // Each string is one piece of a page: a title first, then the body, indented by two spaces.
    // The strings carry their own line breaks, so dropping one would run two lines together if
    // they are joined. The one-second wait is plain text repeated in all five languages, and a
    // change to it has to be made in each. The last page has four strings per language, the others
    // three.
    static const GuideTab kPages{
        Page(
            {"◈ Swing ready location\n", "  Take the swing posture with the stick pointing down.\n",
             "  The swing direction does not matter.\n"},
            {"◈ 스윙 준비 위치\n", "  스틱을 아래로 향하게 하고 스윙 자세를 잡으세요.\n",
             "  스윙 방향은 상관없습니다.\n"},
            {"◈ スイングの準備位置\n", "  スティックを下に向けてスイングの姿勢をとります。\n",
             "  スイングの方向は関係ありません。\n"},
            {"◈ 挥杆准备位置\n", "  球杆朝下,摆好挥杆姿势。\n", "  挥杆方向不限。\n"},
            {"◈ 揮桿準備位置\n", "  球桿朝下,擺好揮桿姿勢。\n", "  揮桿方向不限。\n"}),
        Page({"◈ Click the button\n", "  Press the ready button.\n",
              "  The picture is shown on the phone's screen.\n"},
             {"◈ 버튼 누르기\n", "  준비 버튼을 누르세요.\n",
              "  그림은 휴대폰 화면에 표시됩니다.\n"},
             {"◈ ボタンを押す\n", "  準備ボタンを押してください。\n",
              "  絵はスマホの画面に表示されます。\n"},
             {"◈ 按下按钮\n", "  请按准备按钮。\n", "  图示显示在手机屏幕上。\n"},
             {"◈ 按下按鈕\n", "  請按準備按鈕。\n", "  圖示顯示在手機螢幕上。\n"}),
        Page({"◈ Please wait\n", "  Hold the stick still.\n",
              "  After 1 second it is ready: the sensor vibrates or its lamp lights.\n"},
             {"◈ 잠시 기다리세요\n", "  스틱을 움직이지 마세요.\n",
              "  1초 후 준비되며 진동이나 램프로 알려줍니다.\n"},
             {"◈ お待ちください\n", "  スティックを動かさないでください。\n",
              "  1秒後に準備ができ、振動かランプで知らせます。\n"},
             {"◈ 请稍等\n", "  请保持球杆不动。\n", "  1秒后准备完成,以振动或指示灯提示。\n"},
             {"◈ 請稍等\n", "  請保持球桿不動。\n", "  1秒後準備完成,以振動或指示燈提示。\n"}),
        Page(
            {"◈ Swing\n", "  The swing moves the ball.\n",
             "  Swing through the prepared position.\n"},
            {"◈ 스윙\n", "  스윙하면 공이 움직입니다.\n", "  준비한 위치를 지나가게 스윙하세요.\n"},
            {"◈ スイング\n", "  スイングするとボールが動きます。\n",
             "  準備した位置を通るようにスイングしてください。\n"},
            {"◈ 挥杆\n", "  挥杆后球会移动。\n", "  请挥杆经过准备好的位置。\n"},
            {"◈ 揮桿\n", "  揮桿後球會移動。\n", "  請揮桿經過準備好的位置。\n"}),
        Page(
            {"◈ When the ball does not move\n", "  Check the right-hand or left-hand stance.\n",
             "  Check whether the ball was hit.\n",
             "  Check whether the swing left the ready position too far.\n"},
            {"◈ 공이 움직이지 않을 때\n", "  오른손, 왼손 자세를 확인하세요.\n",
             "  공을 쳤는지 확인하세요.\n", "  스윙이 준비 위치에서 너무 벗어났는지 확인하세요.\n"},
            {"◈ ボールが動かない時\n", "  右打ち、左打ちの設定を確認してください。\n",
             "  ボールを打ったか確認してください。\n",
             "  スイングが準備位置から離れすぎていないか確認してください。\n"},
            {"◈ 球不动时\n", "  请确认右手、左手站姿。\n", "  请确认是否击中了球。\n",
             "  请确认挥杆是否离准备位置太远。\n"},
            {"◈ 球不動時\n", "  請確認右手、左手站姿。\n", "  請確認是否擊中了球。\n",
             "  請確認揮桿是否離準備位置太遠。\n"}),
    };
    // Callers share this one table; it is const, so a page cannot be altered for one of them.
    return kPages;
}
