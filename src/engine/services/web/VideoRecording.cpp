#include "engine/services/VideoRecording.h"

#include <fmt/chrono.h>

#include <array>
#include <ctime>
#include <stdexcept>

extern "C" {
int rimshot_capture_type(char* type, int size);
int rimshot_capture_start(const char* name, void (*failed)(void*), void* recording, char* reason, int size);
void rimshot_capture_pause();
void rimshot_capture_resume();
int rimshot_capture_stop(char* reason, int size);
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
    RecordedVideo(std::string name, bool playsSoFar, std::function<void()> failed)
        : name_(std::move(name)), failed_(std::move(failed)), playsSoFar_(playsSoFar) {
        Text reason{};
        if (rimshot_capture_start(name_.c_str(), &RecordedVideo::Failed, this, reason.data(),
                                  reason.size()) == 0) {
            throw std::runtime_error(fmt::format("The video could not be started: {}.", reason.data()));
        }
    }
    ~RecordedVideo() override { Finish(); }

    const std::string& Name() const override { return name_; }
    void Pause() override { rimshot_capture_pause(); }
    void Resume() override { rimshot_capture_resume(); }

    std::string Finish() override {
        Text reason{};
        hasFailed_ = rimshot_capture_stop(reason.data(), reason.size()) != 0;
        return hasFailed_ ? reason.data() : "";
    }

    bool HasFailed() const override { return hasFailed_; }
    bool PlaysSoFar() const override { return playsSoFar_; }
    // The recorder takes the canvas as it is shown.
    bool WantsPicture() const override { return false; }
    void AddPicture(ScreenPixels) override {}

private:
    static void Failed(void* recording) {
        auto& self = *static_cast<RecordedVideo*>(recording);
        self.hasFailed_ = true;
        const std::function<void()> failed = self.failed_;  // It may end this recording.
        failed();
    }

    std::string name_;
    std::function<void()> failed_;
    bool playsSoFar_;
    bool hasFailed_ = false;
};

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
                                                      std::function<void()> failed) {
    // A browser's MP4 is written out when it ends; WebM comes as a stream that plays as far as it goes.
    const bool webm = RecordedType().starts_with("video/webm");
    const std::string name = fmt::format("{} {:%Y-%m-%d %H.%M.%S}.{}", title.empty() ? "Video" : title,
                                         fmt::localtime(std::time(nullptr)), webm ? "webm" : "mp4");
    return std::make_unique<RecordedVideo>(name, webm, std::move(failed));
}

void VideoRecording::Open(const std::string&) {
    rimshot_capture_open();
}

void VideoRecording::Share(const std::string&) {
    rimshot_capture_share();
}

}  // namespace engine
