/*
 * Runs a speaker callback on one background thread fed by a bounded queue. Enqueue adds a phrase
 * and starts the thread on first use, and Run takes phrases out one at a time and calls the
 * speaker with the mutex released. The mutex guards the queue, the speaking flag and the thread
 * start, while the stop flag is also atomic so that a speaker can poll it without the lock.
 */
#include "platform/os/SpeechWorker.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/os/PlatformLog.h"

namespace {

// Speaks one phrase; a speaker that throws loses only that phrase, logged once, since an
// exception leaving the speech thread would end the program.
void SpeakOrDrop(const SpeechWorker::Speaker& speaker, const SpeechUtterance& phrase,
                 const std::atomic<bool>& stop) {
    const auto drop = [&phrase](std::string_view why) {
        PlatformLog::Write("Speech: dropped \"" + phrase.text + "\": " + std::string(why));
    };
    try {
        speaker(phrase, stop);
    } catch (const std::exception& e) {
        drop(e.what());
    } catch (...) {
        drop("the speaker failed");
    }
}

}  // namespace

SpeechWorker::SpeechWorker(Speaker speaker) : m_Speaker(std::move(speaker)) {}

SpeechWorker::~SpeechWorker() {
    {
        std::lock_guard lock(m_Mutex);
        m_Queue.clear();
        // Set under the mutex so that Run cannot check its condition, miss the change and then
        // sleep through the notification.
        m_Stop = true;
    }
    m_Stop.notify_all();  // a speaker may wait on the flag itself
    m_Wake.notify_all();
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}

void SpeechWorker::Enqueue(SpeechUtterance utterance) {
    {
        std::lock_guard lock(m_Mutex);
        if (m_Stop) {
            return;
        }
        if (m_Queue.size() >= kMaxWaiting) {
            m_Queue.pop_front();
        }
        m_Queue.push_back(std::move(utterance));
        // Checked under the mutex, so two callers cannot both start a thread; the new one blocks
        // in Run until this lock is released.
        if (!m_Thread.joinable()) {
            m_Thread = std::thread([this] { Run(); });
        }
    }
    m_Wake.notify_one();
}

void SpeechWorker::WaitIdle() {
    std::unique_lock lock(m_Mutex);
    // An empty queue is not enough, because Run removes a phrase before speaking it.
    m_Idle.wait(lock, [this] { return (m_Queue.empty() && !m_Speaking) || m_Stop; });
}

void SpeechWorker::Run() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return !m_Queue.empty() || m_Stop; });
        if (m_Stop) {
            break;
        }
        SpeechUtterance next = std::move(m_Queue.front());
        m_Queue.pop_front();
        m_Speaking = true;
        // Unlocked while speaking, so Enqueue and the destructor can take the mutex during a long
        // phrase.
        lock.unlock();
        if (m_Speaker) {
            SpeakOrDrop(m_Speaker, next, m_Stop);
        }
        lock.lock();
        m_Speaking = false;
        if (m_Queue.empty()) {
            m_Idle.notify_all();
        }
    }
    m_Speaking = false;
    m_Idle.notify_all();
}
