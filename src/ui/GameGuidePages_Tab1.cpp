/*
 * Supplies the text of the four sensor installation pages in five languages, as one constant table
 * handed out by reference. A page is one Page call with a text block per language, in the order
 * English, Korean, Japanese, Simplified Chinese, Traditional Chinese. The blocks carry no language
 * mark, so only their position tells them apart.
 */
#include "ui/GuidePages.h"

// Sensor installation: the parts, the clip on the shaft, the sensor on the clip, its direction.
const GuideTab& GameGuideTab1() {
    // Built on the first call and kept until the program ends; the language makes this
    // initialization happen once even when threads race. Within a page all five blocks have the
    // same number of strings, two on the first page and three on the others, so a line added in
    // one language needs its counterpart in the other four.
    static const GuideTab kPages{
        Page({"◈ Sensor installation components [ ORBELA,MARVEK ]\n", "  Clip and sensor body"},
             {"◈ 센서 설치 구성품 [ ORBELA,MARVEK ]\n", "  클립과 센서 본체"},
             {"◈ センサー取り付け部品 [ ORBELA,MARVEK ]\n", "  クリップとセンサー本体"},
             {"◈ 传感器安装部件 [ ORBELA,MARVEK ]\n", "  夹子和传感器主体"},
             {"◈ 傳感器安裝部件 [ ORBELA,MARVEK ]\n", "  夾子和傳感器主體"}),
        Page(
            {"◈ How to secure the clip [ ORBELA,MARVEK ]\n",
             "  Slide the clip onto the thin part of the shaft\n", "  and push it up to fix it.\n"},
            {"◈ 클립 고정 방법 [ ORBELA,MARVEK ]\n", "  클립을 샤프트의 가는 부분에 끼우고\n",
             "  위로 밀어 올려 고정하세요.\n"},
            {"◈ クリップの固定方法 [ ORBELA,MARVEK ]\n",
             "  クリップをシャフトの細い部分に差し込み\n", "  上に押し上げて固定してください。\n"},
            {"◈ 夹子固定方法 [ ORBELA,MARVEK ]\n", "  把夹子套在球杆较细的部分\n",
             "  向上推紧固定。\n"},
            {"◈ 夾子固定方法 [ ORBELA,MARVEK ]\n", "  把夾子套在球桿較細的部分\n",
             "  向上推緊固定。\n"}),
        Page({"◈ Place on sensor clip [ ORBELA,MARVEK ]\n",
              "  The sensor holds on the clip by a magnet,\n", "  with its button facing up.\n"},
             {"◈ 센서 클립에 장착 [ ORBELA,MARVEK ]\n", "  센서는 자석으로 클립에 붙습니다.\n",
              "  버튼이 위를 향하게 하세요.\n"},
             {"◈ センサーをクリップに付ける [ ORBELA,MARVEK ]\n",
              "  センサーは磁石でクリップに付きます。\n", "  ボタンを上に向けてください。\n"},
             {"◈ 把传感器装在夹子上 [ ORBELA,MARVEK ]\n", "  传感器靠磁铁吸在夹子上,\n",
              "  按钮朝上。\n"},
             {"◈ 把傳感器裝在夾子上 [ ORBELA,MARVEK ]\n", "  傳感器靠磁鐵吸在夾子上,\n",
              "  按鈕朝上。\n"}),
        Page({"◈ Sensor direction check [ ORBELA,MARVEK ]\n",
              "  The sensor must be in line with the stick,\n", "  level and facing up.\n"},
             {"◈ 센서 방향 확인 [ ORBELA,MARVEK ]\n", "  센서는 스틱과 일직선이 되고\n",
              "  수평으로 위를 향해야 합니다.\n"},
             {"◈ センサーの向きの確認 [ ORBELA,MARVEK ]\n", "  センサーはスティックと一直線で\n",
              "  水平に上を向いている必要があります。\n"},
             {"◈ 传感器方向确认 [ ORBELA,MARVEK ]\n", "  传感器必须与球杆成一直线,\n",
              "  保持水平并朝上。\n"},
             {"◈ 傳感器方向確認 [ ORBELA,MARVEK ]\n", "  傳感器必須與球桿成一直線,\n",
              "  保持水平並朝上。\n"}),
    };
    // The reference stays valid after the call because the table is static; a plain local would be
    // gone by then.
    return kPages;
}
