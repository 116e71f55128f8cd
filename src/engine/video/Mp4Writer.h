#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/ScreenPixels.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace engine {

struct Mp4Format {
    int width = 0, height = 0;
    int framesPerSecond = 0;
    int sampleRate = 0;  ///< Of stereo sound.
};

/// Writes H.264 and AAC into a fragmented MP4, which plays up to its last whole fragment however the writing
/// ends. Every call throws `std::runtime_error` when it fails.
class Mp4Writer {
public:
    static bool IsAvailable();

    Mp4Writer(const std::string& path, const Mp4Format& format);

    /// A picture of another size is scaled to fit.
    void AddPicture(const ScreenPixels& picture);
    /// Interleaved left and right.
    void AddSound(std::span<const float> samples);
    /// Ends the fragment, so that the file holds all pictures so far.
    void Flush();
    void Finish();
    /// After a failure: closes the file and cuts off a half-written fragment. Does not throw.
    void Abandon();

private:
    struct Free {
        void operator()(AVFormatContext* file) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVPacket* packet) const;
        void operator()(SwsContext* scaler) const;
    };
    template <class T>
    using Owned = std::unique_ptr<T, Free>;

    struct Track {
        Owned<AVCodecContext> codec;
        Owned<AVFrame> frame;  ///< Its time stamp is that of the next frame.
        AVStream* stream = nullptr;
    };

    void OpenVideo(const Mp4Format& format);
    void OpenSound(const Mp4Format& format);
    void OpenTrack(Track& track, const char* options);
    /// Null drains the encoder.
    void Encode(Track& track, const AVFrame* frame);

    std::string path_;
    Owned<AVFormatContext> file_;
    Track video_, sound_;
    Owned<AVPacket> packet_;
    Owned<SwsContext> scaler_;
    std::vector<float> waitingSound_;  ///< Less than the encoder takes at once.
};

}  // namespace engine
