/*
 * Measures characters and bakes the requested ones into a Dear ImGui atlas. Metrics and glyph
 * checks go through a FreeType Face opened on first use, with a second face for symbols the main
 * one lacks. Request records characters per size and style in wanted_ and sets dirty_; Prepare
 * then rebuilds the whole atlas from wanted_, and Find reads the result. The faces and the atlas
 * configs point into the mapped files and into ranges_, so those must outlive their users.
 */
#include "platform/widgets/FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <imgui.h>
#include <imgui_freetype.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>

#include <memory>
#include <string>

#include "platform/core/Utf8.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/PlatformLog.h"
#include "platform/widgets/Text.h"

// Rebuild passes vectors of 16-bit values to ImGui through a reinterpret_cast to ImWchar, which
// would misread them if ImGui were built with 32-bit characters.
static_assert(sizeof(ImWchar) == sizeof(std::uint16_t), "the atlas keeps 16-bit glyph ranges");

namespace {

// Multiples of the text size, used while no face is open: at size 20 the estimated line is 23
// pixels high.
constexpr float kEstimatedLineHeight = 1.15f;
constexpr float kEstimatedAscent = 0.9f;
constexpr std::array<std::string_view, 4> kFontFolders{
    "/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk",
    "/usr/share/fonts/opentype/noto-cjk", "/usr/share/fonts/google-noto-cjk"};

// Characters a CJK font draws a full em wide (Text's estimate, used without the font).
bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2460 && cp <= 0x24FF) ||
           (cp >= 0x25A0 && cp <= 0x27BF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

std::string FindFile(std::string_view name) {
    // Folders are tried in order and the first hit wins. An empty result is passed on as a path,
    // which FaceFile::Map turns into null.
    for (std::string_view folder : kFontFolders) {
        std::string path = std::string(folder) + "/" + std::string(name);
        if (FileSystem::IsFile(path)) {
            return path;
        }
    }
    return {};
}

// Face index of each region in the Noto Sans CJK collections.
int FaceIndex(FontAtlas::Region r) {
    switch (r) {
        case FontAtlas::Region::Japanese:
            return 0;
        case FontAtlas::Region::Korean:
            return 1;
        case FontAtlas::Region::SimplifiedChinese:
            return 2;
        case FontAtlas::Region::TraditionalChinese:
            return 3;
    }
    return 0;
}

}  // namespace

constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A font file mapped read-only: the process holds only the pages FreeType reads, and the
// system may drop them again, where a copy would keep the whole collection resident.
struct FontAtlas::FaceFile {
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;

    FaceFile() = default;
    FaceFile(const FaceFile&) = delete;
    FaceFile& operator=(const FaceFile&) = delete;
    ~FaceFile() {
        // Null means nothing was mapped. Copying is deleted because two owners would unmap the
        // same range twice.
        if (bytes != nullptr) {
            ::munmap(const_cast<unsigned char*>(bytes), size);
        }
    }
    // The mapped file, or null when it cannot be read or is empty.
    static std::unique_ptr<FaceFile> Map(const std::string& path) {
        if (path.empty()) {
            return nullptr;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return nullptr;
        }
        struct stat st {};
        std::unique_ptr<FaceFile> file;
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            // A mapping stays valid after its descriptor is closed, so the file is closed on every
            // path below. Failure is reported as MAP_FAILED, not as null.
            void* at = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE,
                              fd, 0);
            if (at != MAP_FAILED) {
                file = std::make_unique<FaceFile>();
                file->bytes = static_cast<const unsigned char*>(at);
                file->size = static_cast<std::size_t>(st.st_size);
            }
        }
        ::close(fd);
        return file;
    }
};

// A FreeType face over a file's bytes, for metrics, with the advances met so far in font units
// (negative: no glyph).
struct FontAtlas::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float unitsPerEm = 1000.0f;
    float lineHeight = kEstimatedLineHeight;  // per size
    float ascent = kEstimatedAscent;          // per size
    // Ascender minus descender per size: Dear ImGui's FreeType builder takes a font's pixel
    // size as this height, not as the em.
    float realDimension = 1.0f;
    std::unordered_map<char32_t, float> advances;

    ~Face() {
        // The face goes first: FT_Done_FreeType also destroys the library's remaining faces, so
        // the reverse order would release this one twice.
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
    bool Open(const FaceFile& file, int index) {
        if (FT_Init_FreeType(&library) != 0) {
            return false;
        }
        // FreeType reads from these bytes for the whole life of the face and makes no copy, so the
        // FaceFile must outlive it.
        if (FT_New_Memory_Face(library, file.bytes, static_cast<FT_Long>(file.size), index,
                               &face) != 0) {
            face = nullptr;
            return false;
        }
        unitsPerEm = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f;
        lineHeight = static_cast<float>(face->height) / unitsPerEm;
        ascent = static_cast<float>(face->ascender) / unitsPerEm;
        // The descender is normally negative, so this adds the two parts. With ascender 900,
        // descender -300 and 1000 units per em it is 1.2, and glyphs wanted at 20 pixels are baked
        // with a size of 24.
        realDimension = static_cast<float>(face->ascender - face->descender) / unitsPerEm;
        if (!(realDimension > 0.0f)) {
            realDimension = 1.0f;
        }
        return true;
    }
    // Advance in font units; negative when the font has no glyph.
    float Units(char32_t cp) {
        if (const auto it = advances.find(cp); it != advances.end()) {
            return it->second;
        }
        float units = -1.0f;
        const FT_UInt glyph = FT_Get_Char_Index(face, cp);
        FT_Fixed advance = 0;
        // Glyph index 0 means the font has no such character. FT_LOAD_NO_SCALE gives the advance
        // in font units, so no pixel size has to be set on the face.
        if (glyph != 0 && FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) == 0) {
            units = static_cast<float>(advance);
        }
        // Misses are cached too, as -1, so a character the font lacks is looked up just once per
        // face.
        advances.emplace(cp, units);
        return units;
    }
};

FontAtlas::FontAtlas()
    : regularFile_(DefaultRegularFile()),
      boldFile_(DefaultBoldFile()),
      region_(RegionFromMachine()),
      atlas_(std::make_unique<ImFontAtlas>()) {}

FontAtlas::~FontAtlas() {
    // The installed metrics callback holds `this`, so Text must drop it before the atlas goes
    // away.
    ResetTextMetrics();
}

std::string FontAtlas::DefaultRegularFile() {
    return FindFile("NotoSansCJK-Regular.ttc");
}

std::string FontAtlas::DefaultBoldFile() {
    return FindFile("NotoSansCJK-Bold.ttc");
}

FontAtlas::Region FontAtlas::RegionFromMachine() {
    switch (PlatformInfo::Language()) {
        case SystemLanguage::Korean:
            return Region::Korean;
        case SystemLanguage::ChineseSimplified:
            return Region::SimplifiedChinese;
        case SystemLanguage::ChineseTraditional:
            return Region::TraditionalChinese;
        default:
            return Region::Japanese;
    }
}

void FontAtlas::SetFontFiles(std::string regular, std::string bold) {
    regularFile_ = std::move(regular);
    boldFile_ = std::move(bold);
    opened_ = false;
    // Faces are released before the file data they read from. Clearing opened_ makes the next use
    // try the new files, and clearing missingLogged_ lets characters missing there be logged
    // again.
    regularFace_.reset();
    boldFace_.reset();
    regularData_.reset();
    boldData_.reset();
    missingLogged_.clear();
    dirty_ = true;
}

void FontAtlas::SetRegion(Region region) {
    if (region == region_) {
        return;
    }
    region_ = region;
    // The mapped files are kept, because every region is a face of the same collection. Only the
    // faces are reopened, with another index, and the glyphs baked anew.
    opened_ = false;
    regularFace_.reset();
    boldFace_.reset();
    dirty_ = true;
}

bool FontAtlas::OpenFonts() {
    if (opened_) {
        return regularFace_ != nullptr;
    }
    // Set before the attempt, so a failure is tried and logged once rather than on every
    // measurement. SetFontFiles and SetRegion allow another attempt.
    opened_ = true;
    if (regularData_ == nullptr) {
        regularData_ = FaceFile::Map(regularFile_);
    }
    if (regularData_ != nullptr) {
        auto face = std::make_unique<Face>();
        if (face->Open(*regularData_, FaceIndex(region_))) {
            regularFace_ = std::move(face);
        }
    }
    if (regularFace_ == nullptr) {
        regularData_.reset();
        PlatformLog::Write("font: Noto Sans CJK not found at '" + regularFile_ +
                           "' (fonts-noto-cjk); texts are drawn as placeholder boxes");
        return false;
    }
    return true;
}

FontAtlas::Face* FontAtlas::FaceFor(bool bold) {
    if (!OpenFonts()) {
        return nullptr;
    }
    if (!bold) {
        return regularFace_.get();
    }
    // The bold face is opened at the first bold request. On failure the path is cleared, which
    // stops further attempts and log lines, and bold requests get the regular face from then on.
    if (boldFace_ == nullptr && !boldFile_.empty()) {
        if (boldData_ == nullptr) {
            boldData_ = FaceFile::Map(boldFile_);
        }
        auto face = std::make_unique<Face>();
        if (boldData_ != nullptr && face->Open(*boldData_, FaceIndex(region_))) {
            boldFace_ = std::move(face);
        } else {
            boldData_.reset();
            PlatformLog::Write("font: no bold face at '" + boldFile_ +
                               "'; bold texts are emboldened from the regular face");
            boldFile_.clear();
        }
    }
    return boldFace_ != nullptr ? boldFace_.get() : regularFace_.get();
}

FontAtlas::Face* FontAtlas::FallbackFace() {
    if (!fallbackOpened_) {
        // Tried once in the atlas's lifetime. The fallback file depends on neither region nor font
        // files, so changing those leaves it open.
        fallbackOpened_ = true;
        fallbackData_ = FaceFile::Map(kFallbackFile);
        auto face = std::make_unique<Face>();
        if (fallbackData_ != nullptr && face->Open(*fallbackData_, 0)) {
            fallbackFace_ = std::move(face);
        } else {
            fallbackData_.reset();
        }
    }
    return fallbackFace_.get();
}

bool FontAtlas::Available() {
    return OpenFonts();
}

float FontAtlas::Advance(char32_t cp, float size, bool bold) {
    Face* face = FaceFor(bold);
    if (face != nullptr) {
        // The main face is asked first, then the symbol face, each scaled by its own em: 500 units
        // at size 24 with 1000 per em give 12 pixels. If neither has the glyph, the estimate below
        // gives 24 for a wide character and 12 for others.
        const float units = face->Units(cp);
        if (units >= 0.0f) {
            return units * size / face->unitsPerEm;
        }
        if (Face* symbols = FallbackFace(); symbols != nullptr) {
            if (const float u = symbols->Units(cp); u >= 0.0f) {
                return u * size / symbols->unitsPerEm;
            }
        }
    }
    return size * (IsWide(cp) ? 1.0f : 0.5f);
}

float FontAtlas::LineHeightPerSize() {
    Face* face = FaceFor(false);
    return face != nullptr ? face->lineHeight : kEstimatedLineHeight;
}

float FontAtlas::AscentPerSize() {
    Face* face = FaceFor(false);
    return face != nullptr ? face->ascent : kEstimatedAscent;
}

bool FontAtlas::HasGlyph(char32_t cp) {
    Face* face = FaceFor(false);
    if (face == nullptr) {
        return false;
    }
    if (face->Units(cp) >= 0.0f) {
        return true;
    }
    Face* symbols = FallbackFace();
    return symbols != nullptr && symbols->Units(cp) >= 0.0f;
}

void FontAtlas::InstallTextMetrics() {
    // Advances are asked for at each call, but the line height is passed as a plain number taken
    // now.
    Text::SetFontMetrics([this](char32_t cp, int size,
                                bool bold) { return Advance(cp, static_cast<float>(size), bold); },
                         LineHeightPerSize());
    installed_ = true;
}

void FontAtlas::ResetTextMetrics() {
    if (installed_) {
        Text::ResetFontMetrics();
        installed_ = false;
    }
}

int FontAtlas::KeyOf(int pixelSize, Style style) {
    const int px = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Packs size and style into one integer: 24 pixels bold italic is 24 * 4 + 1 + 2 = 99. Rebuild
    // unpacks it with key / 4, key & 1 and key & 2. Sizes above kMaxPixelSize share the key of the
    // largest size.
    return px * 4 + (style.bold ? 1 : 0) + (style.italic ? 2 : 0);
}

bool FontAtlas::Request(char32_t cp, int pixelSize, Style style) {
    if (pixelSize < 1 || cp > 0xFFFF || !HasGlyph(cp)) {
        // Each missing character is logged once. Spaces and control characters are left out, and
        // so is everything when no font is open, since OpenFonts has already logged that.
        if (cp > U' ' && Available() && missingLogged_.insert(cp).second) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
            PlatformLog::Write(std::string("font: no glyph for ") + hex +
                               "; drawn as a placeholder box");
        }
        return false;
    }
    // Only a character new to this size and style makes the atlas dirty, so drawing the same text
    // again costs no rebuild. A new one gives false here until Prepare has run.
    if (wanted_[KeyOf(pixelSize, style)].insert(cp).second) {
        dirty_ = true;
    }
    return Find(cp, pixelSize, style, nullptr) != nullptr;
}

void FontAtlas::Preload(std::string_view utf8, const std::vector<int>& pixelSizes, Style style) {
    for (char32_t cp : Utf8::Decode(utf8)) {
        if (cp == U' ' || cp == U'\n') {
            continue;
        }
        // Only notes the characters; the baking happens together in the next Prepare.
        for (int px : pixelSizes) {
            Request(cp, px, style);
        }
    }
}

bool FontAtlas::Prepare() {
    if (!dirty_ && atlas_->IsBuilt()) {
        return false;
    }
    Rebuild();
    return true;
}

void FontAtlas::Rebuild() {
    ImFontAtlas& a = *atlas_;
    // The old configs point into ranges_ and the old fonts are owned by the atlas, so the atlas is
    // cleared first and the maps that refer to it are emptied with it.
    a.Clear();
    fonts_.clear();
    ranges_.clear();
    a.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    a.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    a.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    // ImGui's own small font keeps the atlas valid (and gives it its white pixel) even when
    // no text is drawn or the font file is missing.
    a.AddFontDefault();
    if (Available()) {
        for (const auto& [key, chars] : wanted_) {
            if (chars.empty()) {
                continue;
            }
            const bool bold = (key & 1) != 0;
            const bool italic = (key & 2) != 0;
            Face* face = FaceFor(bold);
            // True only when the bold face itself was opened. Otherwise FaceFor has returned the
            // regular face, and the file, size and synthetic bold flag below must follow that
            // choice.
            const bool realBold = bold && face == boldFace_.get() && boldFace_ != nullptr;
            const FaceFile& file = realBold ? *boldData_ : *regularData_;
            // Characters of the main face, and the symbols that come from the fallback face.
            std::vector<std::uint16_t>& r = ranges_[key];
            // Keys are never negative, so -1 - key gives the symbol ranges a slot of their own: 99
            // goes with -100. Adding to a std::map leaves the reference `r` valid.
            std::vector<std::uint16_t>& fr = ranges_[-1 - key];
            Face* regular = FaceFor(false);
            for (char32_t cp : chars) {
                const auto c = static_cast<std::uint16_t>(cp);
                // Split by the regular face, the same test HasGlyph makes, also for bold text.
                std::vector<std::uint16_t>& into = regular->Units(cp) >= 0.0f ? r : fr;
                // Builds first-last pairs. The set is sorted, so neighbours extend the last pair:
                // A, B, C, E become A-C and E-E. The sum is computed as int, so it cannot wrap at
                // U+FFFF.
                if (!into.empty() && into.back() + 1 == c) {
                    into.back() = c;
                } else {
                    into.push_back(c);
                    into.push_back(c);
                }
            }
            const bool hasMain = !r.empty();
            const bool hasSymbols = !fr.empty() && FallbackFace() != nullptr;
            // ImGui expects a zero at the end of a range list. It is added after the emptiness
            // tests above, which it would otherwise defeat.
            r.push_back(0);
            fr.push_back(0);
            ImFontConfig cfg;
            cfg.FontData = const_cast<unsigned char*>(file.bytes);
            cfg.FontDataSize = static_cast<int>(file.size);
            // Marked owned so that AddFont takes the mapped file as it is instead of copying the
            // whole collection per size; disowned right after, so the atlas never frees it.
            cfg.FontDataOwnedByAtlas = true;
            cfg.FontNo = FaceIndex(region_);
            // The em of the baked glyphs is the requested pixel size.
            cfg.SizePixels = static_cast<float>(key / 4) * face->realDimension;
            cfg.GlyphRanges = reinterpret_cast<const ImWchar*>(r.data());
            cfg.OversampleH = 1;
            cfg.OversampleV = 1;
            cfg.PixelSnapH = false;
            cfg.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
            if (bold && !realBold) {
                cfg.FontBuilderFlags |= ImGuiFreeTypeBuilderFlags_Bold;
            }
            if (italic) {
                cfg.FontBuilderFlags |= ImGuiFreeTypeBuilderFlags_Oblique;
            }
            std::snprintf(cfg.Name, sizeof cfg.Name, "NotoSansCJK %dpx%s%s", key / 4,
                          bold ? " bold" : "", italic ? " italic" : "");
            ImFont* font = nullptr;
            if (hasMain) {
                font = a.AddFont(&cfg);
                a.ConfigData.back().FontDataOwnedByAtlas = false;
            }
            if (hasSymbols) {
                ImFontConfig sym = cfg;
                sym.FontData = const_cast<unsigned char*>(fallbackData_->bytes);
                sym.FontDataSize = static_cast<int>(fallbackData_->size);
                sym.FontNo = 0;
                // Scaled by the fallback face's own height ratio, so that its symbols get the same
                // em as the main glyphs.
                sym.SizePixels = static_cast<float>(key / 4) * fallbackFace_->realDimension;
                sym.GlyphRanges = reinterpret_cast<const ImWchar*>(fr.data());
                // Merging adds the symbols to the font just added, so one ImFont serves both sets.
                // With no main glyphs there is nothing to merge into and the symbols form a font
                // of their own.
                sym.MergeMode = hasMain;
                ImFont* merged = a.AddFont(&sym);
                a.ConfigData.back().FontDataOwnedByAtlas = false;
                font = hasMain ? font : merged;
            }
            fonts_[key] = font;
        }
    }
    if (!a.Build()) {
        PlatformLog::Write(
            "font: the glyph atlas could not be built; texts are drawn as "
            "placeholder boxes");
        a.Clear();
        fonts_.clear();
        ranges_.clear();
        // opened_ stays true, so Available() is false from here on, until SetFontFiles or
        // SetRegion. The default font is then built alone, so the atlas still has a texture and
        // its white pixel.
        regularFace_.reset();
        regularData_.reset();
        a.AddFontDefault();
        a.Build();
    }
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    // The results are not used here; the call makes the atlas create its RGBA pixels now, which it
    // keeps for later readers.
    a.GetTexDataAsRGBA32(&pixels, &w, &h);
    dirty_ = false;
    ++revision_;
}

const ImFontGlyph* FontAtlas::Find(char32_t cp, int pixelSize, Style style,
                                   const ImFont** font) const {
    if (cp > 0xFFFF) {
        return nullptr;
    }
    const auto it = fonts_.find(KeyOf(pixelSize, style));
    if (it == fonts_.end() || it->second == nullptr || !atlas_->IsBuilt()) {
        return nullptr;
    }
    // The NoFallback lookup gives null for an unbaked character instead of ImGui's substitute
    // glyph, so the caller can tell the two apart. `font` is written only when a glyph is found.
    const ImFontGlyph* glyph = it->second->FindGlyphNoFallback(static_cast<ImWchar>(cp));
    if (glyph != nullptr && font != nullptr) {
        *font = it->second;
    }
    return glyph;
}

int FontAtlas::bakedGlyphCount() const {
    int n = 0;
    // Counts only fonts made from requests; ImGui's default font is not in fonts_.
    for (const auto& [key, font] : fonts_) {
        n += font != nullptr ? font->Glyphs.Size : 0;
    }
    return n;
}
