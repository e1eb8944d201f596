#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "model/GolfDocment.h"

using namespace _GolfLib;

namespace {

// Every field of shot number n, so a consumer can tell a whole shot from a torn one.
void FillShot(GolfShot& s, int n) {
    const float f = static_cast<float>(n);
    s.m_SensorOn = true;
    s.m_Right = n % 2 == 0;
    s.m_Club = n;
    s.m_HitMode = n % 3 == 0;
    s.SetSpeed(f, f + 0.25f, f + 0.5f, f + 0.75f);
    s.SetAngle(f + 1.0f, -f);
    s.SetSpin(f * 2.0f, f * 3.0f);
    s.SetRunningApproach(n % 5 == 0);
    s.m_SpeedEx_Ball = f + 2.0f;
    s.m_SpeedEx_Club = f + 3.0f;
    s.m_SpeedEx_World = f + 4.0f;
    s.m_SwingPath_ClubRot = {f, f + 1.0f, f + 2.0f};
    s.m_SwingPath_ClubDir = {-f, -f - 1.0f};
    s.m_SwingTempo_Check1 = true;
    s.m_SwingTempo_Slot1 = n;
    s.m_SwingTempo_Count1 = n + 1;
    s.m_SwingTempo_Check2 = true;
    s.m_SwingTempo_Slot2 = n + 2;
    s.m_SwingTempo_Count2 = n + 3;
    s.m_SwingBack_Use = true;
    s.m_SwingBack_ImgNum = n + 4;
}

bool IsWholeShot(const GolfShot& s, int n) {
    GolfShot expected;
    FillShot(expected, n);
    return s.m_SensorOn == expected.m_SensorOn && s.m_Right == expected.m_Right &&
           s.m_Club == expected.m_Club && s.m_HitMode == expected.m_HitMode &&
           s.m_Speed_Angle == expected.m_Speed_Angle && s.m_Speed_Shaft == expected.m_Speed_Shaft &&
           s.m_Speed_Club == expected.m_Speed_Club && s.m_Speed_Ball == expected.m_Speed_Ball &&
           s.m_Angle_Front == expected.m_Angle_Front && s.m_Angle_Side == expected.m_Angle_Side &&
           s.m_Spin_Back == expected.m_Spin_Back && s.m_Spin_Side == expected.m_Spin_Side &&
           s.m_RunApproach == expected.m_RunApproach &&
           s.m_SpeedEx_Ball == expected.m_SpeedEx_Ball &&
           s.m_SpeedEx_Club == expected.m_SpeedEx_Club &&
           s.m_SpeedEx_World == expected.m_SpeedEx_World &&
           s.m_SwingPath_ClubRot == expected.m_SwingPath_ClubRot &&
           s.m_SwingPath_ClubDir == expected.m_SwingPath_ClubDir &&
           s.m_SwingTempo_Check1 == expected.m_SwingTempo_Check1 &&
           s.m_SwingTempo_Slot1 == expected.m_SwingTempo_Slot1 &&
           s.m_SwingTempo_Count1 == expected.m_SwingTempo_Count1 &&
           s.m_SwingTempo_Check2 == expected.m_SwingTempo_Check2 &&
           s.m_SwingTempo_Slot2 == expected.m_SwingTempo_Slot2 &&
           s.m_SwingTempo_Count2 == expected.m_SwingTempo_Count2 &&
           s.m_SwingBack_Use == expected.m_SwingBack_Use &&
           s.m_SwingBack_ImgNum == expected.m_SwingBack_ImgNum;
}

TEST(GolfShotThreadsTest, ShotsPublishedByTheWorkerArriveWholeAndInOrder) {
    GolfDocment::Reset();
    GolfShot& shot = GolfDocment::gShotData;
    constexpr int kShots = 2000;

    // The worker retries a dropped shot, so every shot must arrive exactly once.
    std::thread worker([&] {
        for (int n = 1; n <= kShots; ++n) {
            while (!shot.Publish([n](GolfShot& s) { FillShot(s, n); })) {
                std::this_thread::yield();
            }
        }
    });

    std::vector<int> taken;
    int torn = 0;
    while (static_cast<int>(taken.size()) < kShots) {
        const bool got = shot.Take([&](const GolfShot& s) {
            taken.push_back(s.m_Club);
            torn += IsWholeShot(s, s.m_Club) ? 0 : 1;
        });
        if (!got) {
            std::this_thread::yield();
        }
    }
    worker.join();

    EXPECT_EQ(torn, 0);
    for (int i = 0; i < kShots; ++i) {
        ASSERT_EQ(taken[static_cast<std::size_t>(i)], i + 1);
    }
    EXPECT_FALSE(shot.Event_IsSet());
}

TEST(GolfShotThreadsTest, ASecondProducerIsBusyWhileTheFirstWrites) {
    GolfShot shot;
    std::promise<void> halfWritten;
    std::promise<void> finish;
    std::shared_future<void> finished = finish.get_future().share();
    std::thread first([&] {
        EXPECT_TRUE(shot.Publish([&](GolfShot& s) {
            FillShot(s, 1);
            halfWritten.set_value();
            finished.wait();
        }));
    });
    halfWritten.get_future().wait();

    bool filled = false;
    EXPECT_FALSE(shot.Publish([&](GolfShot& s) {
        filled = true;
        FillShot(s, 2);
    }));
    EXPECT_FALSE(filled);
    EXPECT_FALSE(shot.Take([](const GolfShot&) {}));  // nothing is shown half-written

    finish.set_value();
    first.join();
    int club = 0;
    bool whole = false;
    EXPECT_TRUE(shot.Take([&](const GolfShot& s) {
        club = s.m_Club;
        whole = IsWholeShot(s, 1);
    }));
    EXPECT_EQ(club, 1);
    EXPECT_TRUE(whole);
    EXPECT_TRUE(shot.Publish([](GolfShot& s) { FillShot(s, 3); }));  // the claim was given back
}

// Two producers (the sensor worker and a touch swing, say) publish at once, each retrying when
// busy: every shot taken is one producer's whole shot, and each producer's shots arrive once
// and in its own order.
TEST(GolfShotThreadsTest, TwoRacingProducersDeliverOnlyWholeShots) {
    GolfShot shot;
    constexpr int kPerProducer = 1000;
    std::atomic<bool> go{false};
    auto produce = [&](int first) {
        while (!go.load()) {
            std::this_thread::yield();
        }
        for (int n = first; n < first + kPerProducer; ++n) {
            while (!shot.Publish([n](GolfShot& s) { FillShot(s, n); })) {
                std::this_thread::yield();
            }
        }
    };
    std::thread a(produce, 1);
    std::thread b(produce, 1 + kPerProducer);
    go.store(true);

    std::vector<int> fromA;
    std::vector<int> fromB;
    int torn = 0;
    while (static_cast<int>(fromA.size() + fromB.size()) < 2 * kPerProducer) {
        const bool got = shot.Take([&](const GolfShot& s) {
            torn += IsWholeShot(s, s.m_Club) ? 0 : 1;
            (s.m_Club <= kPerProducer ? fromA : fromB).push_back(s.m_Club);
        });
        if (!got) {
            std::this_thread::yield();
        }
    }
    a.join();
    b.join();

    EXPECT_EQ(torn, 0);
    ASSERT_EQ(fromA.size(), static_cast<std::size_t>(kPerProducer));
    ASSERT_EQ(fromB.size(), static_cast<std::size_t>(kPerProducer));
    for (int i = 0; i < kPerProducer; ++i) {
        ASSERT_EQ(fromA[static_cast<std::size_t>(i)], 1 + i);
        ASSERT_EQ(fromB[static_cast<std::size_t>(i)], 1 + kPerProducer + i);
    }
    EXPECT_FALSE(shot.Event_IsSet());
}

// A main-thread page reads the record's fields (Peek) while the worker publishes: every read
// sees one whole shot or the empty record, and no shot is dropped for it.
TEST(GolfShotThreadsTest, PeekReadsWholeShotsAndNeverDropsOne) {
    GolfShot shot;
    constexpr int kShots = 1000;
    std::thread worker([&] {
        for (int n = 1; n <= kShots; ++n) {
            while (!shot.Publish([n](GolfShot& s) { FillShot(s, n); })) {
                std::this_thread::yield();
            }
        }
    });
    std::vector<int> taken;
    int torn = 0;
    while (static_cast<int>(taken.size()) < kShots) {
        shot.Peek(
            [&](const GolfShot& s) { torn += s.m_Club == 0 || IsWholeShot(s, s.m_Club) ? 0 : 1; });
        if (!shot.Take([&](const GolfShot& s) { taken.push_back(s.m_Club); })) {
            std::this_thread::yield();
        }
    }
    worker.join();
    EXPECT_EQ(torn, 0);
    for (int i = 0; i < kShots; ++i) {
        ASSERT_EQ(taken[static_cast<std::size_t>(i)], i + 1);
    }
}

// A producer that claims the record during a read waits for the read and then publishes: the
// read does not make it drop the shot.
TEST(GolfShotThreadsTest, APublishDuringAPeekWaitsAndSucceeds) {
    GolfShot shot;
    std::promise<void> reading;
    std::atomic<bool> published{false};
    std::thread worker;
    EXPECT_TRUE(shot.Peek([&](const GolfShot&) {
        worker = std::thread([&] {
            reading.get_future().wait();
            published = shot.Publish([](GolfShot& s) { FillShot(s, 5); });
        });
        reading.set_value();
        // The worker claims the record while this read lasts, then waits: nothing is written.
        while (!shot.m_Writing.load()) {
            std::this_thread::yield();
        }
        EXPECT_FALSE(shot.Event_IsSet());
    }));
    worker.join();
    EXPECT_TRUE(published);
    int club = 0;
    EXPECT_TRUE(shot.Take([&](const GolfShot& s) { club = s.m_Club; }));
    EXPECT_EQ(club, 5);
    // While a producer writes, a read answers false without reading.
    EXPECT_TRUE(shot.Publish([&](GolfShot&) {
        bool read = false;
        EXPECT_FALSE(shot.Peek([&](const GolfShot&) { read = true; }));
        EXPECT_FALSE(read);
    }));
}

TEST(GolfShotThreadsTest, WorkerReadsTheTurnWhileTheMainThreadChangesIt) {
    // The values the worker reads outside the shot record: view and game mode, aim-by-roll
    // switch, selected hole, the play user and that user's club, hand and level. ThreadSanitizer
    // reports any of them that is not safe to read from the worker.
    GolfDocment::Reset();
    std::atomic<bool> started{false};
    std::atomic<bool> stop{false};
    std::atomic<int> badReads{0};
    std::atomic<int> seenRight{0};

    std::thread worker([&] {
        started = true;
        while (!stop) {
            const _VIEW_MODE view = GolfDocment::gPlay.m_ViewMode;
            const _GAME_MODE mode = GolfDocment::gPlay.m_GameMode;
            const bool aiming = GolfDocment::gPlay.m_GateBall_SetupDirection;
            const int hole = GolfDocment::gCourse.Hole_GetSelect();
            if (view != _VIEW_MODE::PLAY || aiming || hole < 0 ||
                mode == _GAME_MODE::GATEBALL_PRACTICE1) {
                continue;
            }
            if (const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser()) {
                const int club = user->m_BallData.m_Club;
                const int level = user->m_Level;
                const bool right = user->m_Batter_Right;
                // The main thread writes each player's three values together, so a reader may
                // see a mix of two turns, but never a value nobody wrote.
                if ((club != 1 && club != 51) || level < 1 || level > 2) {
                    ++badReads;
                }
                seenRight += right ? 1 : 0;
            }
        }
    });
    while (!started) {
        std::this_thread::yield();
    }
    for (int i = 0; i < 5000; ++i) {
        GolfDocment::gPlay.SetViewMode(i % 2 == 0 ? 5 : 3);
        GolfDocment::gPlay.SetGameMode(i % 2 == 0 ? 211 : 201);
        GolfDocment::gPlay.m_GateBall_SetupDirection = i % 3 == 0;
        GolfDocment::gCourse.Hole_SetSelect(i % 2);
        GolfDocment::gUser.UserPlay_SetSlot(i % 11 - 1);  // -1 (nobody) to 9
        for (GolfUser& user : GolfDocment::gUser.m_UserData) {
            user.m_BallData.SetClub(i % 2 == 0 ? 1 : 51);
            user.m_Level = 1 + i % 2;
            user.m_Batter_Right = i % 2 == 0;
        }
    }
    stop = true;
    worker.join();
    EXPECT_EQ(badReads, 0);
}

}  // namespace
