#include "engine/services/VideoRecording.h"

#include <fmt/chrono.h>

#include <array>
#include <ctime>
#include <stdexcept>

extern "C" {
int rimshot_capture_type(char* type, int size);
int rimshot_capture_start(const char* name, void (*failed)(void*), void (*finished)(void*), void* recording,
                          char* reason, int size);
void rimshot_capture_pause(int take);
void rimshot_capture_resume(int take);
int rimshot_capture_stop(int take, char* reason, int size);
int rimshot_capture_whole(int take);
int rimshot_capture_bytes(int take);
void rimshot_capture_forget(int take);
void rimshot_capture_listen(void (*told)(void*, const char*), void* argument);
void rimshot_capture_open();
void rimshot_capture_share();
}

namespace engine {
namespace {

using Text = std::array<char, 300>;

/// The type of file that this browser records, such as "video/mp4;codecs=avc1,mp4a.40.2"; empty where it
/// cannot record.
std::string RecordedType() {
    Text type{};
    rimshot_capture_type(type.data(), type.size());
    return type.data();
}

/// The browser's recorder on the canvas and the speakers' stream (capture.js). The page keeps the file.
class RecordedVideo : public VideoRecording {
public:
    RecordedVideo(std::string name, bool playsSoFar, std::function<void()> failed,
                  std::function<void()> finished)
        : name_(std::move(name)),
          failed_(std::move(failed)),
          finished_(std::move(finished)),
          playsSoFar_(playsSoFar) {
        Text reason{};
        take_ = rimshot_capture_start(name_.c_str(), &RecordedVideo::Failed, &RecordedVideo::Finished, this,
                                      reason.data(), reason.size());
        if (take_ == 0)
            throw std::runtime_error(fmt::format("The video could not be started: {}.", reason.data()));
    }
    ~RecordedVideo() override { rimshot_capture_forget(take_); }

    const std::string& Name() const override { return name_; }
    void Pause() override { rimshot_capture_pause(take_); }
    void Resume() override { rimshot_capture_resume(take_); }

    std::string Finish() override {
        Text reason{};
        hasFailed_ = rimshot_capture_stop(take_, reason.data(), reason.size()) != 0 || hasFailed_;
        return hasFailed_ ? reason.data() : "";
    }

    bool HasFailed() const override { return hasFailed_; }
    bool IsWhole() const override { return rimshot_capture_whole(take_) != 0; }
    bool IsEmpty() const override { return rimshot_capture_bytes(take_) == 0; }
    void Discard() override {}  // The page has put the last video back.
    bool PlaysSoFar() const override { return playsSoFar_; }
    // The recorder takes the canvas as it is shown.
    bool WantsPicture() const override { return false; }
    void AddPicture(ScreenPixels) override {}

private:
    // Each may end this recording.
    static void Failed(void* recording) {
        auto& self = *static_cast<RecordedVideo*>(recording);
        self.hasFailed_ = true;
        const std::function<void()> failed = self.failed_;
        failed();
    }

    static void Finished(void* recording) {
        const std::function<void()> finished = static_cast<RecordedVideo*>(recording)->finished_;
        finished();
    }

    std::string name_;
    std::function<void()> failed_;
    std::function<void()> finished_;
    bool playsSoFar_;
    bool hasFailed_ = false;
    int take_ = 0;
};

/// Who hears where the page put a video that the browser would not open or share.
std::function<void(const std::string&)>& Listener() {
    static std::function<void(const std::string&)> told;
    return told;
}

void Listen(std::function<void(const std::string&)> told) {
    Listener() = std::move(told);
    rimshot_capture_listen(
        [](void*, const char* sentence) {
            if (Listener()) Listener()(sentence);
        },
        nullptr);
}

}  // namespace

// Only an empty `folder` says no: the page keeps its videos itself.
bool VideoRecording::IsSupported(const std::string& folder) {
    static const bool canRecord = !RecordedType().empty();
    return !folder.empty() && canRecord;
}

bool VideoRecording::IsRecordingSupported(const std::string& folder) {
    return IsSupported(folder);
}

std::unique_ptr<VideoRecording> VideoRecording::Start(const std::string&, const std::string& title, Mixer&,
                                                      std::function<void()> failed,
                                                      std::function<void()> finished) {
    // A browser's MP4 is written out when it ends; WebM comes as a stream that plays as far as it goes.
    const bool webm = RecordedType().starts_with("video/webm");
    const std::string name = fmt::format("{} {:%Y-%m-%d %H.%M.%S}.{}", title.empty() ? "Video" : title,
                                         fmt::localtime(std::time(nullptr)), webm ? "webm" : "mp4");
    return std::make_unique<RecordedVideo>(name, webm, std::move(failed), std::move(finished));
}

void VideoRecording::Open(const std::string&, std::function<void(const std::string&)> told) {
    Listen(std::move(told));
    rimshot_capture_open();
}

void VideoRecording::Share(const std::string&, std::function<void(const std::string&)> told) {
    Listen(std::move(told));
    rimshot_capture_share();
}

// The page keeps the video: Share hands it to the share sheet, or downloads it.
std::string_view VideoRecording::Destination() {
    return "ready to share or download";
}

}  // namespace engine
