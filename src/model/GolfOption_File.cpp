#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>

#include "model/GolfDocment.h"
#include "model/GolfOption.h"
#include "platform/core/Utf8.h"
#include "platform/os/AppPaths.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformLog.h"

namespace _GolfLib {

namespace {

// More than any option file holds (126 short lines); a bigger file is read only this far.
constexpr std::streamsize kMaxReadBytes = 1 << 20;

// What reading a stored integer does to it.
enum class LineRule {
    AsIs,
    Clamp,          // into [min, max]
    Positive01,     // 1 when above 0, else 0
    NotNegative,    // negative values become 0
    ZeroOrOneElse0  // 0 and 1 stay, anything else becomes 0
};

struct IntLine {
    LineRule rule = LineRule::AsIs;
    int min = 0;
    int max = 0;
};

constexpr IntLine kAsIs{};
constexpr IntLine kPositive01{LineRule::Positive01};
constexpr IntLine kNotNegative{LineRule::NotNegative};
constexpr IntLine kZeroOrOne{LineRule::ZeroOrOneElse0};
constexpr IntLine Clamp(int min, int max) {
    return {LineRule::Clamp, min, max};
}

int Apply(const IntLine& line, int value) {
    switch (line.rule) {
        case LineRule::AsIs:
            return value;
        case LineRule::Clamp:
            return std::clamp(value, line.min, line.max);
        case LineRule::Positive01:
            return value > 0 ? 1 : 0;
        case LineRule::NotNegative:
            return value < 0 ? 0 : value;
        case LineRule::ZeroOrOneElse0:
            return value == 0 || value == 1 ? value : 0;
    }
    return value;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// A decimal integer with optional surrounding blanks and an optional sign. A number beyond
// the int range is taken as the nearest int, so a clamped line still gets its limit.
std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = std::min(value * 10 + (c - '0'), kLimit);
    }
    if (negative) {
        value = -value;
    }
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// "True" or "False" in any letter case, blanks around allowed.
std::optional<bool> ParseFlag(std::string_view text) {
    text = Trim(text);
    if (SameLetters(text, "true")) {
        return true;
    }
    if (SameLetters(text, "false")) {
        return false;
    }
    return std::nullopt;
}

// Appends each stored value as its line.
class LineWriter {
  public:
    void Int(int value, const IntLine& /*rule*/) { Add(std::to_string(value)); }
    void Int(const std::atomic<int>& value, const IntLine& rule) { Int(value.load(), rule); }
    void Flag(bool value) { Add(value ? "True" : "False"); }

    std::string text;

  private:
    void Add(std::string_view line) {
        text += line;
        text += '\n';
    }
};

// Takes the next line for each stored value. A missing line or one that does not parse
// leaves its field alone; reading goes on with the next line, so one bad line costs one value.
class LineReader {
  public:
    explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}

    void Int(int& field, const IntLine& rule) {
        const auto line = Next();
        if (const auto value = line ? ParseInt(*line) : std::nullopt) {
            field = Apply(rule, *value);
        }
    }
    void Int(std::atomic<int>& field, const IntLine& rule) {
        int value = field.load();
        Int(value, rule);
        field = value;
    }
    void Flag(bool& field) {
        const auto line = Next();
        if (const auto value = line ? ParseFlag(*line) : std::nullopt) {
            field = *value;
        }
    }

  private:
    std::optional<std::string_view> Next() {
        if (next_ >= lines_.size()) {
            return std::nullopt;
        }
        return std::string_view(lines_[next_++]);
    }

    const std::vector<std::string>& lines_;
    std::size_t next_ = 0;
};

// Every stored value in line order with its reading rule: the one description of the option
// file, shared by the reader and the writer.
template <class Option, class Visitor>
void VisitLines(Option& o, Visitor& v) {
    // Lines 1 to 9: units, green, concede distance, sound levels.
    v.Int(o.m_DistUnit, kAsIs);
    v.Int(o.m_GreenSpeed, Clamp(1, 7));
    v.Int(o.m_ConcedeDist, Clamp(100, 200));
    v.Int(o.m_SpeedUnit_Ball, kAsIs);
    v.Int(o.m_SpeedUnit_Club, kAsIs);
    v.Int(o.m_SpeedUnit_Wind, kAsIs);
    v.Int(o.m_Sound_Back, kAsIs);
    v.Int(o.m_Sound_Voice, kAsIs);
    v.Int(o.m_Sound_Effect, kAsIs);
    // Lines 10 to 30: distance factors, angle corrections, score cap.
    constexpr IntLine kFactor = Clamp(80, 120);
    v.Int(o.m_DistanceFactor_HitYes_Driver, kFactor);
    v.Int(o.m_DistanceFactor_HitYes_Wood, kFactor);
    v.Int(o.m_DistanceFactor_HitYes_Iron, kFactor);
    v.Int(o.m_DistanceFactor_HitYes_Wedge, kFactor);
    v.Int(o.m_DistanceFactor_HitYes_Putter, kFactor);
    v.Int(o.m_DistanceFactor_HitNo_Driver, kFactor);
    v.Int(o.m_DistanceFactor_HitNo_Wood, kFactor);
    v.Int(o.m_DistanceFactor_HitNo_Iron, kFactor);
    v.Int(o.m_DistanceFactor_HitNo_Wedge, kFactor);
    v.Int(o.m_DistanceFactor_HitNo_Putter, kFactor);
    constexpr IntLine kHitYes = Clamp(-150, 150);
    constexpr IntLine kHitNo = Clamp(-100, 100);
    constexpr IntLine kPutter = Clamp(-50, 50);
    v.Int(o.m_AngleCorrection_HitYes_Driver, kHitYes);
    v.Int(o.m_AngleCorrection_HitYes_Wood, kHitYes);
    v.Int(o.m_AngleCorrection_HitYes_Iron, kHitYes);
    v.Int(o.m_AngleCorrection_HitYes_Wedge, kHitYes);
    v.Int(o.m_AngleCorrection_HitYes_Putter, kPutter);
    v.Int(o.m_AngleCorrection_HitNo_Driver, kHitNo);
    v.Int(o.m_AngleCorrection_HitNo_Wood, kHitNo);
    v.Int(o.m_AngleCorrection_HitNo_Iron, kHitNo);
    v.Int(o.m_AngleCorrection_HitNo_Wedge, kHitNo);
    v.Int(o.m_AngleCorrection_HitNo_Putter, kPutter);
    v.Int(o.m_DoubleParType, kPositive01);
    // Lines 31 to 84: sensor link, sensor and hit-mode tables, practice hit mode.
    v.Int(o.m_BlueTooth_LinkType, kPositive01);
    for (auto* table :
         {&o.m_BlueTooth_PlaySenNum0, &o.m_BlueTooth_PlaySenNum1, &o.m_BlueTooth_PlaySenNum2,
          &o.m_BlueTooth_PlaySenNum3, &o.m_BlueTooth_PlaySenNum4}) {
        for (auto& entry : *table) {
            v.Int(entry, kNotNegative);
        }
    }
    for (auto* table : {&o.m_HitMode_PlayHit0, &o.m_HitMode_PlayHit1, &o.m_HitMode_PlayHit2,
                        &o.m_HitMode_PlayHit3, &o.m_HitMode_PlayHit4}) {
        for (auto& entry : *table) {
            v.Int(entry, kNotNegative);
        }
    }
    v.Int(o.m_HitMode_Practice1, kAsIs);
    v.Int(o.m_HitMode_Practice2, kAsIs);
    v.Flag(o.m_BlueTooth_AutoCall1);
    // Lines 85 to 111: video, screen, quality, sensor play.
    v.Flag(o.m_Video_Active);
    v.Flag(o.m_Video_PlayAuto);
    v.Int(o.m_Video_CamNum, kAsIs);
    v.Flag(o.m_Video_RotionX);
    v.Flag(o.m_Video_RotionY);
    v.Flag(o.m_ScreenRotion);
    v.Int(o.m_VideoLine_Type, kAsIs);
    v.Int(o.m_Video_Speed, kAsIs);
    for (auto* handles : {&o.m_VideoCtrl_PosX1, &o.m_VideoCtrl_PosX2}) {
        for (auto& entry : *handles) {
            v.Int(entry, kAsIs);
        }
    }
    for (auto& entry : o.m_VideoCtrl_PosX3) {
        v.Int(entry, kAsIs);
    }
    for (auto* handles : {&o.m_VideoCtrl_PosY1, &o.m_VideoCtrl_PosY2}) {
        for (auto& entry : *handles) {
            v.Int(entry, kAsIs);
        }
    }
    for (auto& entry : o.m_VideoCtrl_PosY3) {
        v.Int(entry, kAsIs);
    }
    v.Int(o.m_Video_SizeType, kZeroOrOne);
    v.Int(o.m_QualityLevel, kPositive01);
    v.Flag(o.m_BlueTooth_LinkPlay);
    // Lines 112 to 126: once-shown flags and help texts.
    v.Flag(o.m_MsgSafety1);
    v.Flag(o.m_MsgSafety2);
    v.Flag(o.m_MsgSafety3);
    v.Flag(o.m_MsgSafety4);
    v.Flag(o.m_MsgSafety5);
    v.Flag(o.m_GameGuide1);
    v.Flag(o.m_GameGuide2);
    v.Flag(o.m_GameGuide3);
    v.Flag(o.m_GameGuide4);
    v.Flag(o.m_GameGuide5);
    v.Flag(o.m_HelpText1);
    v.Flag(o.m_HelpText2);
    v.Flag(o.m_HelpText3);
    v.Flag(o.m_HelpText4);
    v.Flag(o.m_HelpText5);
}

// The file's lines (a leading byte-order mark skipped), read no further than kMaxReadBytes;
// none when it cannot be opened.
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::int64_t length = FileSystem::Length(path);
    const std::streamsize want = length > 0 && length < kMaxReadBytes ? length : kMaxReadBytes;
    std::string text(static_cast<std::size_t>(want), '\0');
    in.read(text.data(), want);
    text.resize(static_cast<std::size_t>(in.gcount()));
    const bool cut = in.gcount() == want && in.peek() != std::char_traits<char>::eof();
    std::vector<std::string> lines = FileSystem::SplitLines(Utf8::SkipByteOrderMark(text));
    if (cut && !lines.empty()) {
        lines.pop_back();  // the last line may have been cut short
    }
    return lines;
}

}  // namespace

std::string GolfOption::FileSaveText() const {
    LineWriter writer;
    VisitLines(*this, writer);
    return std::move(writer.text);
}

void GolfOption::FileLoadLines(const std::vector<std::string>& lines) {
    LineReader reader(lines);
    VisitLines(*this, reader);
}

void GolfOption::FileLoad() {
    m_FileName = AppPaths::DataFolder() + "/Option.txt";
    if (!FileSystem::Exists(m_FileName)) {
        // First launch: the defaults, with metres, written at once.
        m_DistUnit = 0;
        m_GreenSpeed = 4;
        FileSave();
        return;
    }
    if (const auto lines = ReadLines(m_FileName)) {
        FileLoadLines(*lines);
    }
}

bool GolfOption::FileSave() const {
    // The data folder may not exist yet on a first launch.
    const std::size_t slash = m_FileName.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        FileSystem::CreateDirectories(m_FileName.substr(0, slash));
    }
    if (!AtomicFile::WriteText(m_FileName, FileSaveText())) {
        GolfDocment::gSaveNotice.Failed("Options", m_FileName);
        return false;
    }
    return true;
}

}  // namespace _GolfLib
