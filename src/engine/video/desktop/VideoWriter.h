#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/platform/ScreenPixels.h"

namespace engine {

struct VideoFormat {
    int width = 0, height = 0;
    int framesPerSecond = 0;
    int sampleRate = 0;  ///< Of stereo sound.
};

/// Writes a video file that plays up to its last whole fragment however the writing ends.
/// Every call throws `std::runtime_error` when it fails.
class VideoWriter {
public:
    virtual ~VideoWriter() = default;

    /// A picture of another size is scaled to fit.
    virtual void AddPicture(const ScreenPixels& picture) = 0;
    /// Interleaved left and right.
    virtual void AddSound(std::span<const float> samples) = 0;
    /// Ends the fragment, so that the file holds all pictures so far.
    virtual void Flush() = 0;
    virtual void Finish() = 0;
    /// After a failure: closes the file and cuts off a half-written fragment. Does not throw.
    virtual void Abandon() = 0;
};

/// The encoders bring over a hundred libraries with them, so they are a module of their own, which is loaded
/// when the first video is made rather than at every launch. It exports one of these as `kVideoModule`.
struct VideoModule {
    std::unique_ptr<VideoWriter> (*open)(const std::string& path, const VideoFormat& format);
};

bool IsVideoModuleInstalled();
/// Throws `std::runtime_error` when the module cannot be loaded or the file cannot be begun.
std::unique_ptr<VideoWriter> OpenVideoWriter(const std::string& path, const VideoFormat& format);

}  // namespace engine
