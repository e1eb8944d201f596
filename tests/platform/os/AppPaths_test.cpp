/*
 * Checks how the program picks its folders: the data folder and its backup neighbour from the
 * environment or an override, the storage root that device paths are mapped under, and the assets
 * folder. Overrides live in process-wide state, so the tests reset them around their work, and
 * ScopedEnv puts environment variables back. The asset search runs against a throwaway folder tree
 * that grows step by step, so each candidate location is seen to win over the ones behind it.
 */
#include "platform/os/AppPaths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Sets or unsets an environment variable for one test and restores it afterwards.
class ScopedEnv {
  public:
    // A null value unsets the variable for the scope. The old value is copied into m_Old before
    // the change, because the pointer from getenv may go stale once setenv or unsetenv runs.
    ScopedEnv(const char* name, const char* value) : m_Name(name) {
        if (const char* old = std::getenv(name)) {
            m_Old = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty m_Old means the variable was not set before, so it is removed again and not left
    // behind as an empty string.
    ~ScopedEnv() { m_Old ? setenv(m_Name, m_Old->c_str(), 1) : unsetenv(m_Name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Borrowed, not copied: the name must outlive this object, because the destructor uses it
    // again. String literals meet this.
    const char* m_Name = nullptr;
    std::optional<std::string> m_Old{};
};

class AppPathsTest : public testing::Test {
  protected:
    // Reset on both sides of a test, so it starts from the defaults whatever ran before and leaves
    // no override to later tests in the same process.
    void SetUp() override { AppPaths::Reset(); }
    void TearDown() override { AppPaths::Reset(); }
};

TEST_F(AppPathsTest, DataFolderFollowsXdgThenHome) {
    const ScopedEnv home("HOME", "/home/player");
    {
        // The trailing slash must not double up: "/xdg/data/" gives "/xdg/data/tovarix".
        const ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data/");
        EXPECT_EQ(AppPaths::DataFolder(), "/xdg/data/tovarix");
        EXPECT_EQ(AppPaths::SystemBackupFolder(), "/xdg/data/tovarix-backup");
    }
    {
        // A relative XDG_DATA_HOME is invalid by the XDG rules and falls back to HOME.
        const ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(AppPaths::DataFolder(), "/home/player/.local/share/tovarix");
    }
    const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(AppPaths::DataFolder(), "/home/player/.local/share/tovarix");
}

TEST_F(AppPathsTest, OverridesAreCleanedAndEmptyRestoresDefault) {
    const ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
    // Doubled slashes, "." parts and the trailing slash are removed. The backup folder then sits
    // beside the overridden data folder, under its parent "/tmp/play", and keeps its own fixed
    // name.
    AppPaths::SetDataFolder("/tmp/play//data/./");
    EXPECT_EQ(AppPaths::DataFolder(), "/tmp/play/data");
    EXPECT_EQ(AppPaths::SystemBackupFolder(), "/tmp/play/tovarix-backup");
    // An empty string drops the override, so the environment decides again.
    AppPaths::SetDataFolder("");
    EXPECT_EQ(AppPaths::DataFolder(), "/xdg/tovarix");

    AppPaths::SetStorageRoot("/tmp/x/");
    EXPECT_EQ(AppPaths::StorageRoot(), "/tmp/x");
    AppPaths::SetStorageRoot("");
    EXPECT_EQ(AppPaths::StorageRoot(), "/");
}

TEST_F(AppPathsTest, ResolveStorage) {
    struct Case {
        const char* root;
        const char* device;
        const char* expected;
    };
    // The /storage test looks at the path as written, before dots are resolved:
    // "/data/../storage/a" is returned untouched although it would clean to "/storage/a". A
    // trailing slash survives the mapping.
    const Case cases[] = {
        {"/tmp/x", "/storage/sdcard1/a", "/tmp/x/storage/sdcard1/a"},
        {"/tmp/x", "/storage/usbdisk4/CourseData/Version.txt",
         "/tmp/x/storage/usbdisk4/CourseData/Version.txt"},
        {"/tmp/x", "/storage/sdcard1/ShotData/", "/tmp/x/storage/sdcard1/ShotData/"},
        {"/tmp/x", "/storage", "/tmp/x/storage"},
        {"/tmp/x", "/storage//sdcard1/./b", "/tmp/x/storage/sdcard1/b"},
        {"/tmp/x", "/storage/sdcard1/../usbdisk1/c", "/tmp/x/storage/usbdisk1/c"},
        {"/tmp/x", "/storage/sdcard1/..", "/tmp/x/storage"},
        {"/", "/storage/sdcard1/a", "/storage/sdcard1/a"},
        // Climbing out of the removable storage is refused.
        {"/tmp/x", "/storage/..", ""},
        {"/tmp/x", "/storage/sdcard1/../../etc/passwd", ""},
        {"/", "/storage/./../etc", ""},
        // Anything not under /storage is left alone.
        {"/tmp/x", "/storagex/a", "/storagex/a"},
        {"/tmp/x", "/data/../storage/a", "/data/../storage/a"},
        {"/tmp/x", "storage/sdcard1", "storage/sdcard1"},
        {"/tmp/x", "", ""},
    };
    for (const Case& c : cases) {
        // ResolveStorage reads the root from shared state, so it is set for each row. For example
        // "/storage/sdcard1/../usbdisk1/c" is cleaned to "/storage/usbdisk1/c" and then put under
        // "/tmp/x".
        AppPaths::SetStorageRoot(c.root);
        EXPECT_EQ(AppPaths::ResolveStorage(c.device), c.expected)
            << "root " << c.root << ", path " << c.device;
    }
}

}  // namespace

namespace {

TEST(AppPathsAssetsTest, AssetsFolderDefaultsToTheContentAssetsAndCanBeMoved) {
    // This suite has no fixture, so it resets by hand at both ends.
    AppPaths::Reset();
    const std::string fallback = AppPaths::AssetsFolder();
    EXPECT_TRUE(fallback.ends_with("content/assets")) << fallback;
    AppPaths::SetAssetsFolder("/tmp/elsewhere/./assets/");
    EXPECT_EQ(AppPaths::AssetsFolder(), "/tmp/elsewhere/assets");
    AppPaths::SetAssetsFolder("");
    EXPECT_EQ(AppPaths::AssetsFolder(), fallback);
    AppPaths::Reset();
}

}  // namespace

namespace {

// An installed layout beats the source tree: <bin>/assets first, then
// <prefix>/share/tovarix/assets; with neither, the source tree's content.
TEST(AppPathsAssetsTest, ContentNextToTheProgramComesBeforeTheSourceTree) {
    const auto root =
        std::filesystem::temp_directory_path() / ("tovarix_assets_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left; a stale assets folder
    // would change the first answers.
    std::filesystem::remove_all(root);
    const auto bin = root / "prefix" / "bin";
    std::filesystem::create_directories(bin);
    // The empty program folder gives the source tree's answer, which serves as the baseline for
    // the next check.
    const std::string source = AppPaths::FindAssetsFolder("");
    EXPECT_TRUE(source.ends_with("content/assets")) << source;
    EXPECT_EQ(AppPaths::FindAssetsFolder(bin.string()), source);

    // Locations are created from lowest to highest priority. Here the shared folder beats the
    // source tree; later <bin>/assets must win while the shared folder still exists.
    std::filesystem::create_directories(root / "prefix" / "share" / "tovarix" / "assets");
    EXPECT_EQ(AppPaths::FindAssetsFolder(bin.string()),
              (root / "prefix" / "share" / "tovarix" / "assets").string());

    std::filesystem::create_directories(bin / "assets");
    EXPECT_EQ(AppPaths::FindAssetsFolder(bin.string()), (bin / "assets").string());
    std::filesystem::remove_all(root);
}

}  // namespace
