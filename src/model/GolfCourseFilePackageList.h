#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace _GolfLib {

// A package list: the course packages of an edition, by file name. The file interleaves its
// fields with 8,192-byte blocks of random filler and stores its texts in Base64. In file order:
//   magic, filler 1, version, filler 2, file name, filler 3, creation time, filler 4, ten opaque
//   texts, filler 5, company bit set, filler 6, the names (count, then each), filler 7,
//   1024 reserved words.
// Fillers 8 and 9 are held but not part of the file.
struct GolfCourseFilePackageList {
    static constexpr std::uint32_t kMagic = 0x20161208;
    static constexpr std::size_t kFillerBytes = 8192;
    static constexpr int kLicenses = 10;
    using Filler = std::array<std::uint8_t, kFillerBytes>;

    // Every filler block is drawn afresh, so two records with equal fields save different bytes
    // while one record saves the same bytes each time.
    GolfCourseFilePackageList();

    std::uint32_t m_File_Header = kMagic;
    Filler m_Code_Data1 = {};
    std::string m_File_Version;
    Filler m_Code_Data2 = {};
    std::string m_File_Name;  // the list's own file name; a load checks it
    Filler m_Code_Data3 = {};
    std::string m_File_Times;  // creation time
    Filler m_Code_Data4 = {};
    std::array<std::string, kLicenses> m_Licenses = {};  // opaque: stored and read back unchanged
    Filler m_Code_Data5 = {};
    std::uint32_t m_Company = 0;  // bit set of firms; which bit is which is not fixed
    Filler m_Code_Data6 = {};
    std::vector<std::string> m_NameList;  // package file names
    Filler m_Code_Data7 = {};
    Filler m_Code_Data8 = {};
    Filler m_Code_Data9 = {};

    // Writes the list, creating or replacing it; false, and the old file left, when the write
    // fails.
    bool FileSave(const std::string& path) const;
    std::optional<std::string> FileSaveBytes() const;
    // Reads a list, appending its names to m_NameList. Rejected (false) when the magic is wrong
    // or the file name in it is not the last component of path (exactly). A missing, rejected,
    // short or malformed file leaves the record as it was.
    bool FileLoad(const std::string& path);
    bool FileLoadBytes(std::string_view bytes, std::string_view fileName);

    // As GolfCourseFilePackageData's.
    static std::string StringEncode(std::string_view text);
    static std::optional<std::string> StringDecode(std::string_view text);

    void Company_Add(std::uint32_t bits) { m_Company |= bits; }
    void Company_Del(std::uint32_t bits) { m_Company &= ~bits; }
    // True when every given bit is set (always for 0).
    bool Company_Check(std::uint32_t bits) const { return (m_Company & bits) == bits; }
    // True when the list holds exactly this name (case counts).
    bool NameList_Check(std::string_view name) const;

    // Version, opaque texts, company and names emptied, fillers 1 to 3 drawn afresh; the file
    // name, the time and the other fillers stay.
    void Clear();

  private:
    struct NoFiller {};
    explicit GolfCourseFilePackageList(NoFiller) {}
};

}  // namespace _GolfLib
