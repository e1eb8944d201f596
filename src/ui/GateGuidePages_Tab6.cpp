/*
 * Supplies two pages, one on reporting text errors and one with the credit, built row by row: a
 * row holds the same line in five languages.
 */
#include "ui/GateGuideRows.h"
#include "ui/GuidePages.h"

// Correction requests and the developer's credit.
using namespace GateGuideRows;

const GuideTab& GateGuideTab6() {
    // Here the languages run across a row, unlike a table grouped by language, so a new line is
    // one new row with five texts in the same order. Both pages close with kEmpty.
    static const GuideTab kPages{
        Rows({{"◈ Request to correct text error\n", "◈ 글자 오류 수정 요청\n",
               "◈ テキスト誤りの修正依頼\n", "◈ 文字错误修改请求\n", "◈ 文字錯誤修改請求\n"},
              {"  If a text is wrong, please send an e-mail:\n",
               "  잘못된 글자가 있으면 메일을 보내주세요.\n",
               "  誤った文字があればメールを送ってください。\n", "  如有文字错误,请发送邮件,\n",
               "  如有文字錯誤,請發送郵件,\n"},
              {"  it will be corrected.\n", "  수정하겠습니다.\n", "  修正します。\n",
               "  我们会修改。\n", "  我們會修改。\n"},
              {"  'AAAAAA' => 'BBBBBB'\n", "  'AAAAAA' => 'BBBBBB'\n", "  'AAAAAA' => 'BBBBBB'\n",
               "  'AAAAAA' => 'BBBBBB'\n", "  'AAAAAA' => 'BBBBBB'\n"},
              kEmpty}),
        Rows({{"◈ Developer\n", "◈ 개발자\n", "◈ 開発者\n", "◈ 开发者\n", "◈ 開發者\n"},
              {"  Vanrik\n", "  반릭\n", "  Vanrik\n", "  Vanrik\n", "  Vanrik\n"},
              kEmpty}),
    };
    return kPages;
}
