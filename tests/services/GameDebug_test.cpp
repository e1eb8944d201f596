/*
 * Checks that GameDebug::Log passes text to the platform log only while the static m_State switch
 * is on, with each text, even an empty one, behind the same prefix.
 */
#include "services/GameDebug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/PlatformLog.h"

namespace {

using _GameLib::GameDebug;

class GameDebugTest : public testing::Test {
  protected:
    void SetUp() override {
        PlatformLog::SetEcho(false);
        PlatformLog::ClearTail();
    }
    void TearDown() override {
        // The switch is static and outlives the fixture; left on, it would break the next test's
        // check that it starts off.
        GameDebug::m_State = false;
        PlatformLog::ClearTail();
        PlatformLog::SetEcho(true);
    }
};

TEST_F(GameDebugTest, OffByDefaultAndSilentWhenOff) {
    EXPECT_FALSE(GameDebug::m_State);
    for (const char* text : {"gate 1 passed", "", "Lumbrook ☞ x"}) {
        GameDebug::Log(text);
    }
    EXPECT_TRUE(PlatformLog::Tail().empty());
}

TEST_F(GameDebugTest, WritesPrefixedLinesWhenOn) {
    GameDebug::m_State = true;
    GameDebug::Log("gate 1 passed");
    GameDebug::Log("");
    GameDebug::Log(std::string("센서 연결"));
    GameDebug::m_State = false;
    GameDebug::Log("after switching off");
    EXPECT_EQ(PlatformLog::Tail(),
              (std::vector<std::string>{"Lumbrook ☞ gate 1 passed", "Lumbrook ☞ ",
                                        "Lumbrook ☞ 센서 연결"}));
    // These bytes are ☞ in UTF-8, so the prefix is pinned whatever encoding this source is read
    // in.
    EXPECT_EQ(GameDebug::kPrefix, "Lumbrook \xE2\x98\x9E ");
}

}  // namespace
