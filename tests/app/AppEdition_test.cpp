/*
 * Checks how the edition passed to RunApp reaches the document and the usage text. A probe scene
 * copies the edition out of the document while it is being built, which shows the value was
 * already in place then and not merely by the end of the run. The help test needs no run, since
 * AppUsage and ProgramName take the edition as an argument.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "App.h"
#include "AppOptions.h"
#include "model/GolfDocment.h"
#include "platform/engine/SceneManager.h"
#include "support/Harness.h"

namespace {

using _GolfLib::_COMPILE_VERSION;
using _GolfLib::GolfDocment;

// At namespace scope so that the scene builder, a lambda without captures, can write it.
_COMPILE_VERSION g_SeenByFirstScene = _COMPILE_VERSION::FORMAL;

// Each program's edition is in the document before its first scene is built, whatever the
// document held before the run; every other edition switch stays as the document makes it.
TEST(AppEdition, EachProgramsEditionIsSetBeforeTheFirstScene) {
    Harness harness;
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto data =
        std::filesystem::temp_directory_path() / ("tovarix_edition_" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    // Registered before the runs, since options.scene asks for it by this name.
    SceneManager::Register("EditionProbe",
                           [] { g_SeenByFirstScene = GolfDocment::gCompile.m_Compile_Version; });
    for (const _COMPILE_VERSION edition : {_COMPILE_VERSION::KEYBOARD, _COMPILE_VERSION::FORMAL}) {
        // Starts from the opposite edition: for KEYBOARD the document holds FORMAL, so a run that
        // sets nothing fails.
        GolfDocment::gCompile.m_Compile_Version = edition == _COMPILE_VERSION::FORMAL
                                                      ? _COMPILE_VERSION::KEYBOARD
                                                      : _COMPILE_VERSION::FORMAL;
        // Also set to the wrong edition, so a probe scene that is never built fails the check
        // below instead of passing on the previous value.
        g_SeenByFirstScene = GolfDocment::gCompile.m_Compile_Version;
        AppOptions options;
        options.headless = true;
        options.frames = 1;
        options.scene = "EditionProbe";
        options.dataFolder = data.string();
        options.storageRoot = data.string();
        options.sensor = SensorBackend::Sim;
        options.camera = CameraBackendKind::None;
        EXPECT_EQ(RunApp(options, edition), 0);
        EXPECT_EQ(g_SeenByFirstScene, edition);
        EXPECT_EQ(GolfDocment::gCompile.m_Compile_Version, edition);
        EXPECT_EQ(GolfDocment::gCompile.m_Compile_Company, _GolfLib::_COMPILE_COMPANY::BRELLIN);
        EXPECT_EQ(GolfDocment::gCompile.m_Compile_Language, _GolfLib::_COMPILE_LANGUAGE::ALL);
    }
    std::filesystem::remove_all(data);
}

// --help names the program and its edition.
TEST(AppEdition, HelpNamesTheEdition) {
    const std::string formal = AppUsage(_COMPILE_VERSION::FORMAL);
    const std::string dev = AppUsage(_COMPILE_VERSION::KEYBOARD);
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(formal.rfind("usage: tovarix [options]\n", 0), 0u);
    EXPECT_NE(formal.find("player's edition"), std::string::npos);
    EXPECT_EQ(dev.rfind("usage: tovarix-dev [options]\n", 0), 0u);
    EXPECT_NE(dev.find("developer edition (KEYBOARD)"), std::string::npos);
    EXPECT_NE(dev.find("--headless"), std::string::npos);
    EXPECT_EQ(std::string(ProgramName(_COMPILE_VERSION::KEYBOARD)), "tovarix-dev");
}

}  // namespace
