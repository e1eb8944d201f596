#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/os/SpeechUtterance.h"

// Speaks phrases one after another on a thread of its own, so the caller never waits for the
// speech engine. The thread starts with the first phrase. Phrases are spoken in the order
// given; at most kMaxWaiting wait, and a phrase given while the queue is full replaces the
// oldest waiting one (spoken results go stale quickly).
class SpeechWorker {
  public:
    static constexpr std::size_t kMaxWaiting = 8;

    // Speaks one phrase on the worker thread and returns when it is done or when `stop` turns
    // true (then it should cut the phrase short). An exception it throws drops that phrase
    // with one line in the platform log; the next phrases are spoken as usual.
    using Speaker = std::function<void(const SpeechUtterance&, const std::atomic<bool>& stop)>;

    explicit SpeechWorker(Speaker speaker);
    // Drops the waiting phrases, asks the one being spoken to stop and joins the thread.
    ~SpeechWorker();
    SpeechWorker(const SpeechWorker&) = delete;
    SpeechWorker& operator=(const SpeechWorker&) = delete;

    // Queues a phrase and returns at once. Any thread.
    void Enqueue(SpeechUtterance utterance);
    // Blocks until every phrase queued before the call has been spoken or dropped (tests and
    // shut-down; never called from a frame).
    void WaitIdle();

  private:
    void Run();

    Speaker m_Speaker;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;  // a phrase was queued, or stop
    std::condition_variable m_Idle;  // the queue ran empty and nothing is being spoken
    std::deque<SpeechUtterance> m_Queue;
    bool m_Speaking = false;
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
};
