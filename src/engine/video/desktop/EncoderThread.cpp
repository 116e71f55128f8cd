/*
 * Turns calls into jobs that one worker thread runs in the order they were queued. Once the thread
 * has started, only its jobs touch the writer. One condition variable signals new work, free room
 * and an empty queue alike, so each change wakes all waiters.
 */
#include "engine/video/desktop/EncoderThread.h"

namespace engine {
namespace {

/// About six pictures, with their sound.
constexpr std::size_t kMostJobs = 18;
/// The first fragment ends early, so that even a capture killed at once has something to play.
constexpr int kPicturesInFirstFragment = 3;

}  // namespace

EncoderThread::EncoderThread(const std::string& path, const VideoFormat& format)
    : writer_(OpenVideoWriter(path, format)), thread_([this] { Work(); }) {}

EncoderThread::~EncoderThread() {
    // The empty job goes in behind the others, so the worker runs those before it returns and the
    // join can end.
    Queue(nullptr);
    thread_.join();
}

void EncoderThread::AddPicture(ScreenPixels picture) {
    Queue([this, picture = std::move(picture)] { writer_->AddPicture(picture); });
    if (++pictures_ == kPicturesInFirstFragment) Queue([this] { writer_->Flush(); });
}

void EncoderThread::AddSound(std::span<const float> samples) {
    Queue([this, copy = std::vector<float>(samples.begin(), samples.end())] { writer_->AddSound(copy); });
}

void EncoderThread::Flush() {
    QueueAndWait([this] { writer_->Flush(); });
}

std::string EncoderThread::Finish() {
    QueueAndWait([this] { writer_->Finish(); });
    return error_;
}

void EncoderThread::Queue(Job job) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.size() < kMostJobs; });
    jobs_.push_back(std::move(job));
    changed_.notify_all();
}

void EncoderThread::QueueAndWait(Job job) {
    Queue(std::move(job));
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty(); });
}

void EncoderThread::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return !jobs_.empty(); });
        // Appending to a deque leaves references to its elements valid, so the job can run
        // unlocked while others are queued.
        const Job& job = jobs_.front();
        if (!job) return;
        lock.unlock();
        try {
            if (!failed_) job();
        } catch (const std::exception& error) {
            writer_->Abandon();
            error_ = error.what();
            failed_ = true;
        }
        lock.lock();
        // Popped only after the job has run, so an empty queue means finished work, and error_ can
        // then be read.
        jobs_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace engine
