#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/GolfCourseFileBuffer.h"

namespace _GolfLib {

// A course package: a whole course in one file, with its descriptive values, texts in ten
// language slots, images and data files. The file interleaves its fields with 256-byte blocks
// of random filler and stores its short texts in Base64. In file order:
//   magic, filler 1, version, filler 2, file name, filler 3, creation time, filler 4 (the three
//   texts in Base64), 1024 reserved words, ten opaque texts (Base64), course number, course
//   type, filler 5, company, product and language bit sets, filler 6, nation, level 1, level 2,
//   1024 reserved words, 18 pars, 18 lengths, 1024 reserved words, ten names and ten
//   descriptions (counted texts), 1024 reserved words, the images (count, then each embedded),
//   1024 reserved words, the data files (count, then each embedded), 1024 reserved words.
struct GolfCourseFilePackageData {
    static constexpr std::uint32_t kMagic = 0x20161206;
    static constexpr std::size_t kFillerBytes = 256;
    static constexpr int kLicenses = 10;
    static constexpr int kLangSlots = 10;
    static constexpr int kHoles = 18;
    using Filler = std::array<std::uint8_t, kFillerBytes>;

    // Every filler block is drawn afresh, so two records with equal fields save different bytes
    // while one record saves the same bytes each time.
    GolfCourseFilePackageData();

    std::uint32_t m_File_Header = kMagic;
    Filler m_CodeData01 = {};
    std::string m_File_Version;
    Filler m_CodeData02 = {};
    std::string m_File_Name;  // the package's own file name; a load checks it
    Filler m_CodeData03 = {};
    std::string m_File_Times;  // creation time
    Filler m_CodeData04 = {};
    std::array<std::string, kLicenses> m_Licenses = {};  // opaque: stored and read back unchanged
    int m_Course_Num = 0;
    int m_Course_Type = 0;
    Filler m_CodeData05 = {};
    // Edition filters: which bit stands for which firm, product or language set is not fixed.
    std::uint32_t m_Have_Company = 0;
    std::uint32_t m_Have_Product = 0;
    std::uint32_t m_Have_Language = 0;
    Filler m_CodeData06 = {};
    int m_Nation = 0;  // _COURSE_NATION
    int m_Level1 = 2;
    int m_Level2 = 2;
    std::array<int, kHoles> m_HolePar = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    std::array<int, kHoles> m_HoleDist = {100, 100, 100, 100, 100, 100, 100, 100, 100,
                                          100, 100, 100, 100, 100, 100, 100, 100, 100};
    std::array<std::string, kLangSlots> m_LangName = {};
    std::array<std::string, kLangSlots> m_LangExplain = {};
    std::vector<GolfCourseFileBuffer> m_ImageList;
    std::vector<GolfCourseFileBuffer> m_DataList;

    // Writes the package, creating or replacing it, each embedded file with the whole of its
    // m_FileData; false, and the old file left, when the write fails.
    bool FileSave(const std::string& path) const;
    std::optional<std::string> FileSaveBytes() const;
    // Reads a package, appending its images and data files to the lists. Rejected (false) when
    // the magic is wrong or the file name in it is not the last component of path (exactly);
    // with loadAll false the data files are not read. A missing, rejected, short or malformed
    // file leaves the record as it was.
    bool FileLoad(const std::string& path, bool loadAll);
    bool FileLoadBytes(std::string_view bytes, std::string_view fileName, bool loadAll);

    // The Base64 form of the text's UTF-8 bytes, and back; none for text that is not standard
    // padded Base64.
    static std::string StringEncode(std::string_view text);
    static std::optional<std::string> StringDecode(std::string_view text);

    // Every image then every data file, or only the images or the data files, each to
    // directory + "/" + its name (see GolfCourseFileExport). False when an entry was refused or
    // not written; the others are written all the same.
    bool FileExport_All(const std::string& directory) const;
    bool FileExport_Image(const std::string& directory) const;
    bool FileExport_Data(const std::string& directory) const;

    // Add sets the given bits, Del clears them, Check is true when every given bit is set
    // (always for 0).
    void Have_CompanyAdd(std::uint32_t bits) { m_Have_Company |= bits; }
    void Have_ProductAdd(std::uint32_t bits) { m_Have_Product |= bits; }
    void Have_LanguageAdd(std::uint32_t bits) { m_Have_Language |= bits; }
    void Have_CompanyDel(std::uint32_t bits) { m_Have_Company &= ~bits; }
    void Have_ProductDel(std::uint32_t bits) { m_Have_Product &= ~bits; }
    void Have_LanguageDel(std::uint32_t bits) { m_Have_Language &= ~bits; }
    bool Have_CompanyCheck(std::uint32_t bits) const { return (m_Have_Company & bits) == bits; }
    bool Have_ProductCheck(std::uint32_t bits) const { return (m_Have_Product & bits) == bits; }
    bool Have_LanguageCheck(std::uint32_t bits) const { return (m_Have_Language & bits) == bits; }

    // Every field back to its value at creation except the creation time and the filler.
    void Clear();

  private:
    struct NoFiller {};
    explicit GolfCourseFilePackageData(NoFiller) {}
};

}  // namespace _GolfLib
