#pragma once

#include <array>
#include <atomic>
#include <thread>

namespace _GolfLib {

// The one pending shot: the mailbox between a shot producer (swing analysis on the sensor
// worker thread, touch-screen swing, computer player, keyboard simulator) and the ball
// component of the running mode. Speeds are m/s except m_Speed_Angle (degrees per 5 ms sample)
// and m_SpeedEx_World (scene units per second); angles are degrees; spins are in the units of
// the back-spin base table; tempo counts are samples of 5 ms.
//
// m_Event is the publish flag. A producer first claims the record (a compare-exchange on
// m_Writing, so two producers never write fields at the same time), writes every field and then
// raises the flag with release order; a consumer sees it with acquire order, copies what it
// needs and only then clears it (release), after which the next shot may be written. Publish
// and Take do exactly this.
struct GolfShot {
    // The cup-crossing measure's start values, which the keyboard and touch-screen shots set
    // again when they fire (a developer page lowers them while the ball moves).
    static constexpr float kHoleCross_AngleStart = 90.0f;   // degrees
    static constexpr float kHoleCross_DistStart = 1000.0f;  // m

    std::atomic<bool> m_Event{false};    // a shot is waiting
    std::atomic<bool> m_Writing{false};  // a producer has claimed the record and is writing it
    std::atomic<bool> m_Reading{false};  // a main-thread page is reading the fields (Peek)
    bool m_SensorOn = false;             // the waiting shot came from the swing sensor
    bool m_Right = true;                 // right-handed shot
    int m_Club = 0;                      // _GOLF_CLUB
    bool m_HitMode = false;              // the sensor swing struck a real ball
    float m_Speed_Angle = 0.0f;          // club angular speed, degrees per sample
    float m_Speed_Shaft = 0.0f;
    float m_Speed_Club = 0.0f;
    float m_Speed_Ball = 0.0f;
    float m_Angle_Front = 0.0f;  // launch angle
    float m_Angle_Side = 0.0f;
    float m_Spin_Back = 0.0f;
    float m_Spin_Side = 0.0f;
    int m_Accuracy_Type = 0;          // not set by any producer
    float m_Accuracy_Ratio = 1.0f;    // not set by any producer
    bool m_RunApproach = false;       // the swing was a running approach
    float m_SpeedEx_Ball = 0.0f;      // ball speed of the display model
    float m_SpeedEx_Club = 0.0f;      // club speed of the display model
    float m_SpeedEx_World = 0.0f;     // launch speed handed to physics, scene units per second
    float m_SpeedEx_Velocity = 0.0f;  // launch speed the ball component really used
    std::array<float, 3> m_SwingPath_ClubRot = {};  // club rotation angles at impact
    std::array<float, 2> m_SwingPath_ClubDir = {};  // club path angles
    bool m_SwingTempo_Check1 = false;               // the down-swing time is valid
    int m_SwingTempo_Slot1 = 0;                     // motion-ring slot where the down swing starts
    int m_SwingTempo_Count1 = 0;                    // down-swing length in samples
    bool m_SwingTempo_Check2 = false;               // the back-swing time is valid
    int m_SwingTempo_Slot2 = 0;                     // motion-ring slot where the back swing starts
    int m_SwingTempo_Count2 = 0;                    // back-swing length in samples
    bool m_SwingBack_Use = false;                   // m_SwingBack_ImgNum is valid
    int m_SwingBack_ImgNum = 0;  // back-swing picture of the club-analysis dialog
    float m_HoleCross_Angle = kHoleCross_AngleStart;  // smallest cup-crossing deviation seen
    float m_HoleCross_Dist = kHoleCross_DistStart;    // m from the cup at that moment

    void SetSpeed(float angle, float shaft, float club, float ball);
    void SetAngle(float front, float side);
    void SetSpin(float back, float side);
    void SetRunningApproach(bool on) { m_RunApproach = on; }

    // True while a published shot has not been taken.
    bool Event_IsSet() const { return m_Event.load(std::memory_order_acquire); }

    // Producer side: claims the record, and when no shot is waiting calls fill(*this) to write
    // the fields and then raises m_Event. The answer is false (busy) when another producer is
    // writing or the previous shot still waits; that shot is dropped whole and nothing of it
    // is written.
    template <class Fill>
    bool Publish(Fill&& fill) {
        bool idle = false;
        if (!m_Writing.compare_exchange_strong(idle, true, std::memory_order_seq_cst,
                                               std::memory_order_relaxed)) {
            return false;
        }
        // A page reading the fields on the main thread ends within its frame.
        while (m_Reading.load(std::memory_order_seq_cst)) {
            std::this_thread::yield();
        }
        const bool waiting = m_Event.load(std::memory_order_acquire);
        if (!waiting) {
            fill(*this);
            m_Event.store(true, std::memory_order_release);
        }
        m_Writing.store(false, std::memory_order_release);
        return !waiting;
    }

    // Reader side (main-thread pages that show the last shot's fields): calls read(shot) while
    // no producer writes, whether or not a shot waits. False, without calling read, while a
    // producer is writing. A producer that claims the record meanwhile waits for the read to
    // end before it writes, so a read never makes a shot drop. The raised m_Reading and the
    // claim are ordered with seq_cst on both sides: either the reader sees the claim or the
    // producer sees the reader.
    template <class Read>
    bool Peek(Read&& read) {
        m_Reading.store(true, std::memory_order_seq_cst);
        const bool writing = m_Writing.load(std::memory_order_seq_cst);
        if (!writing) {
            read(static_cast<const GolfShot&>(*this));
        }
        m_Reading.store(false, std::memory_order_release);
        return !writing;
    }

    // Consumer side: when a shot is waiting, calls read(shot) to copy what the caller needs,
    // then clears m_Event. False, without calling read, when no shot waits.
    template <class Read>
    bool Take(Read&& read) {
        if (!m_Event.load(std::memory_order_acquire)) {
            return false;
        }
        read(static_cast<const GolfShot&>(*this));
        m_Event.store(false, std::memory_order_release);
        return true;
    }
};

}  // namespace _GolfLib
