#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct ImFont;
struct ImFontAtlas;
struct ImFontGlyph;

// The glyphs texts are drawn with: Noto Sans CJK (fonts-noto-cjk, regular and bold), through
// FreeType into a Dear ImGui font atlas. The atlas holds only the glyphs asked for, each at the
// pixel sizes asked for: the drawer asks for every glyph of the texts it draws (and the app
// may preload the string tables' texts), and the atlas is rebuilt before drawing when
// something new was asked for. So every language the texts use (Latin, Hangul, Kana,
// simplified and traditional Han), the circled digits and the symbols come out without
// holding all of CJK.
//
// Metrics (advances and line height) come from the font's own units, independent of the pixel
// size's hinting, so a text measures the same at every canvas scale; InstallTextMetrics hands
// them to Text so that layouts and drawing agree.
//
// Without the font file the atlas is still usable: Available() is false, one log line says so,
// metrics fall back to Text's estimates and the drawer draws placeholder boxes. Glyphs beyond
// U+FFFF and ones the font lacks are placeholders too. Symbols Noto Sans CJK lacks (such as
// U+25C8) come from DejaVu Sans (fonts-dejavu-core) when it is installed.
class FontAtlas {
  public:
    // Which regional forms of the Han characters to draw (the face of the collection).
    enum class Region { Japanese, Korean, SimplifiedChinese, TraditionalChinese };
    struct Style {
        bool bold = false;
        bool italic = false;
        bool operator==(const Style&) const = default;
    };
    static constexpr int kMaxPixelSize = 256;

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The Noto Sans CJK collections where Debian installs them (empty when not found).
    static std::string DefaultRegularFile();
    static std::string DefaultBoldFile();
    // Uses these files instead (tests, other installs); an empty bold file means a synthetic
    // bold from the regular one. Forgets every glyph baked so far.
    void SetFontFiles(std::string regular, std::string bold);
    const std::string& regularFile() const { return regularFile_; }

    // The region follows the machine's language until set.
    Region region() const { return region_; }
    void SetRegion(Region region);

    // The regular font file opened (it is opened on first use).
    bool Available();

    // Advance of a character at `size` pixels, fractional.
    float Advance(char32_t codePoint, float size, bool bold);
    // Line height and ascent (baseline below the line top) as multiples of the size.
    float LineHeightPerSize();
    float AscentPerSize();
    // The font has a glyph for the character (false without the font).
    bool HasGlyph(char32_t codePoint);
    // Makes Text measure with these metrics until ResetTextMetrics or this atlas goes.
    void InstallTextMetrics();
    void ResetTextMetrics();

    // Notes that the character is drawn at this pixel size and style; true when it is baked
    // already. Characters without a glyph are never baked (false).
    bool Request(char32_t codePoint, int pixelSize, Style style);
    // Requests every character of a text at these sizes (preloading).
    void Preload(std::string_view utf8, const std::vector<int>& pixelSizes, Style style);
    // Rebuilds the atlas when something was requested that it lacks; true when it changed (the
    // drawer uploads the texture again).
    bool Prepare();

    // The baked glyph and its font for a character, or null when it is not baked.
    const ImFontGlyph* Find(char32_t codePoint, int pixelSize, Style style,
                            const ImFont** font) const;
    // The Dear ImGui atlas (its texture data and white pixel); always built after Prepare.
    ImFontAtlas& atlas() { return *atlas_; }
    std::uint64_t revision() const { return revision_; }
    // Glyphs and fonts baked (diagnostics and tests).
    int bakedGlyphCount() const;

  private:
    struct FaceFile;
    struct Face;
    static int KeyOf(int pixelSize, Style style);
    bool OpenFonts();
    Face* FaceFor(bool bold);
    // The symbol face for the characters Noto Sans CJK lacks (DejaVu Sans), or null.
    Face* FallbackFace();
    void Rebuild();
    static Region RegionFromMachine();

    std::string regularFile_;
    std::string boldFile_;
    Region region_ = Region::Japanese;
    bool opened_ = false;  // opening was tried
    std::unique_ptr<FaceFile> regularData_;
    std::unique_ptr<FaceFile> boldData_;
    std::unique_ptr<Face> regularFace_;
    std::unique_ptr<Face> boldFace_;
    std::unique_ptr<FaceFile> fallbackData_;
    std::unique_ptr<Face> fallbackFace_;
    bool fallbackOpened_ = false;
    std::unique_ptr<ImFontAtlas> atlas_;
    // Per font (pixel size and style): the characters wanted, and whether some are not baked.
    std::map<int, std::set<char32_t>> wanted_;
    std::map<int, ImFont*> fonts_;
    std::map<int, std::vector<std::uint16_t>> ranges_;  // kept alive for the atlas
    bool dirty_ = true;
    std::uint64_t revision_ = 0;
    std::set<char32_t> missingLogged_;
    bool installed_ = false;
};
