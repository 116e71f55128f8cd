#pragma once

#include <vector>

#include "engine/video/desktop/VideoWriter.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace engine {

/// H.264 and AAC in a fragmented MP4.
class Mp4Writer : public VideoWriter {
public:
    Mp4Writer(const std::string& path, const VideoFormat& format);

    void AddPicture(const ScreenPixels& picture) override;
    void AddSound(std::span<const float> samples) override;
    void Flush() override;
    void Finish() override;
    void Abandon() override;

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

    void OpenVideo(const VideoFormat& format);
    void OpenSound(const VideoFormat& format);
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
