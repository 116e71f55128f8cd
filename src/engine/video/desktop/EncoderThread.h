#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/video/desktop/VideoWriter.h"

namespace engine {

/// Runs a `VideoWriter` beside the game. Its queue is short: when the encoder falls behind, the game waits,
/// and no picture is lost. After a failure the rest of the work is dropped.
class EncoderThread {
public:
    /// Throws like `OpenVideoWriter`.
    EncoderThread(const std::string& path, const VideoFormat& format);
    ~EncoderThread();

    void AddPicture(ScreenPixels picture);
    void AddSound(std::span<const float> samples);
    /// Waits until all that was added is in the file.
    void Flush();
    /// Closes the file. Returns what went wrong at any time, or nothing.
    std::string Finish();
    bool HasFailed() const { return failed_; }

private:
    using Job = std::function<void()>;

    void Queue(Job job);
    void QueueAndWait(Job job);
    void Work();

    std::unique_ptr<VideoWriter> writer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;  ///< The one being run stays at the front. An empty job ends the thread.
    std::string error_;
    std::atomic<bool> failed_ = false;
    int pictures_ = 0;
    std::thread thread_;
};

}  // namespace engine
