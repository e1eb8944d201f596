/*
 * Builds a table from scene name to finished hole layout and uses it both to register scenes and
 * to look layouts up. The first call to RegisterGolfHoleScenes or GolfHoleLayout fills the table,
 * and later calls reuse it unchanged. Each registered builder shares ownership of its layout, so a
 * lookup and the built scene read the same object.
 */
#include "holes/GolfHoleScenes.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "holes/HoleLayout.h"
#include "holes/HoleScene.h"
#include "holes/PellorenDesigns.h"
#include "model/GolfCourse.h"
#include "model/GolfCourseMgr.h"
#include "model/GolfHole.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/PlatformLog.h"

namespace {

using Layouts = std::map<std::string, std::shared_ptr<const HoleLayout>, std::less<>>;

// Every layout, worked out once: the holes from the built-in course record (the update
// chain's own tables, not a copy) and their design rows.
const Layouts& AllLayouts() {
    static const Layouts layouts = [] {
        Layouts out;
        _GolfLib::GolfCourseMgr courses;
        courses.CourseData_MakeBuiltIn();
        const _GolfLib::GolfCourse* course = courses.CourseData_GetIndex(kPellorenCourse);
        const auto& rows = PellorenDesigns();
        // A null course ends the loop at once, but the range and green layouts below are still
        // added.
        for (std::size_t i = 0; course != nullptr && i < rows.size(); ++i) {
            // Slots count from 0 and hole numbers from 1: i = 0 reads slot 0 and names the scene
            // "11000_01H".
            const _GolfLib::GolfHole* hole = course->HoleList_GetSlot(static_cast<int>(i));
            const std::string scene = GolfHoleSceneName(kPellorenCourse, static_cast<int>(i) + 1);
            if (hole == nullptr) {
                PlatformLog::Write("hole generator: " + scene + ": no course record");
                continue;
            }
            std::string error;
            if (auto layout = LayOutHole(scene, *hole, rows[i], error)) {
                out.emplace(scene, std::make_shared<const HoleLayout>(std::move(*layout)));
            } else {
                PlatformLog::Write("hole generator: " + error + "; not registered");
            }
        }
        out.emplace(kRangeMeterScene,
                    std::make_shared<const HoleLayout>(LayOutRange(kRangeMeterScene, false)));
        out.emplace(kRangeYardScene,
                    std::make_shared<const HoleLayout>(LayOutRange(kRangeYardScene, true)));
        out.emplace(kPuttingGreenScene,
                    std::make_shared<const HoleLayout>(LayOutPuttingGreen(kPuttingGreenScene)));
        out.emplace(kMiniGreenScene,
                    std::make_shared<const HoleLayout>(LayOutMiniGreen(kMiniGreenScene)));
        return out;
    }();
    return layouts;
}

}  // namespace

std::string GolfHoleSceneName(int course, int holeNumber) {
    char name[32];
    // Zero padding turns course 3000, hole 1 into "03000_01H". The widths are minimums, so a
    // larger number is written in full.
    std::snprintf(name, sizeof(name), "%05d_%02dH", course, holeNumber);
    return name;
}

void RegisterGolfHoleScenes() {
    for (const auto& entry : AllLayouts()) {
        const std::shared_ptr<const HoleLayout> layout = entry.second;
        SceneManager::Register(entry.first, [layout] { HoleScene::Build(*layout); });
    }
}

const HoleLayout* GolfHoleLayout(std::string_view scene) {
    const Layouts& layouts = AllLayouts();
    // The map's std::less<> compares a string_view with the keys directly, so no temporary string
    // is needed.
    const auto it = layouts.find(scene);
    // The pointer is borrowed from the static table; callers must not delete it.
    return it != layouts.end() ? it->second.get() : nullptr;
}
