/*
 * Returns popup and error texts for a language mode. Each text keeps its Korean, Japanese and
 * simplified Chinese forms in a small table and passes it to GolfLangString::Select with the
 * English one.
 */
#include "shell/ShellLangString.h"

#include <array>
#include <string_view>

#include "services/GolfLangString.h"

using _GolfLib::GolfLangString;

std::string ShellLangString::FileError(int langMode) {
    // Table order follows modes 1, 2 and 3, so mode 2 reads the second entry. Swapping entries
    // would show the wrong language without any compile error.
    static constexpr GolfLangString::Own<3> kOwn{
        "파일 오류\n\n 가까운 A/S 센터에 문의해 주세요",
        "ファイルエラー\n\n 最寄りのサービスセンターにお問い合わせください",
        "文件错误\n\n 请联系附近的售后服务中心",
    };
    return GolfLangString::Select(langMode, "File Error\n\n Please contact the Center near a/s",
                                  kOwn);
}

std::string ShellLangString::Restore_Question(int langMode) {
    static constexpr GolfLangString::Own<3> kOwn{"복구하시겠습니까?", "復元しますか？",
                                                 "要恢复吗？"};
    return GolfLangString::Select(langMode, "Do you want to recover?", kOwn);
}

// Only mode 3 is answered here; the other modes share the general yes/no button text.
std::string ShellLangString::Restore_Yes(int langMode) {
    return langMode == 3 ? "是" : _GolfLib::GolfLangString::But_YesNo(langMode, true);
}

// Must treat the same mode specially as Restore_Yes, or the two buttons would mix sources.
std::string ShellLangString::Restore_No(int langMode) {
    return langMode == 3 ? "否" : _GolfLib::GolfLangString::But_YesNo(langMode, false);
}

std::string ShellLangString::Restore_Success(int langMode) {
    static constexpr GolfLangString::Own<3> kOwn{"복구 작업이 완료되었습니다",
                                                 "復元作業が完了しました", "恢复操作已完成"};
    return GolfLangString::Select(langMode, "The recovery operation is completed", kOwn);
}

// The line breaks are part of the text, so the label needs room for two lines.
std::string ShellLangString::Restore_Failure(int langMode) {
    static constexpr GolfLangString::Own<3> kOwn{
        "복구할 수 없습니다\n다시 시도하거나 서비스 센터에 문의해 주세요",
        "復元できません\nもう一度お試しいただくか、サービスセンターにお問い合わせください",
        "无法恢复\n请重试或联系服务中心",
    };
    return GolfLangString::Select(langMode, "Unable to recover", kOwn);
}
