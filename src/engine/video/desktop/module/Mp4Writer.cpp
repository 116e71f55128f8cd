/*
 * Encodes pictures and sound with FFmpeg and muxes them into one fragmented MP4. The constructor
 * opens both encoders, adds their streams and then writes the header, which needs both. Pictures
 * are scaled into a reused frame, while sound is gathered until it fills one; both then pass
 * through the same encoding step into the file. An orderly end drains the encoders before the
 * trailer, whereas after a failure the file is closed and cut back to its last whole fragment.
 */
#include "Mp4Writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr int kSoundBitRate = 160'000;
/// A fragment ends at each key frame, so a kill loses half a second at most.
constexpr int kKeyFramesPerSecond = 2;

constexpr const char* kVideoEncoder = "libx264";
/// Quick, and without look-ahead, so that a picture can be in the file as soon as it has been added.
constexpr const char* kVideoOptions = "preset=ultrafast:tune=zerolatency:crf=23";
constexpr const char* kSoundOptions = "aac_coder=fast";
// The header goes out first with no samples in it, and each key frame starts a fragment, so the
// file can be played without a trailer.
constexpr const char* kFileOptions = "movflags=frag_keyframe+empty_moov+default_base_moof";

void Check(int result) {
    // FFmpeg reports errors as negative numbers; zero and positive results, such as a count of
    // rows, are successes.
    if (result >= 0) return;
    char text[AV_ERROR_MAX_STRING_SIZE];
    throw std::runtime_error(av_make_error_string(text, sizeof text, result));
}

template <class T>
T* Made(T* made) {
    if (!made) throw std::runtime_error("the video encoders are not available");
    return made;
}

/// The length of an MP4 up to the end of its last whole fragment. The file is a row of boxes, each headed by
/// its size and its type; a fragment is a "moof" box and the data box after it.
std::uintmax_t WholeLength(const std::string& path, std::uintmax_t fileSize) {
    std::ifstream file(path, std::ios::binary);
    std::uintmax_t whole = 0, end = 0;
    char head[8];
    // With boxes of 28 (ftyp), 1000 (moov), 200 (moof) and 5000 (mdat) bytes in a file cut at
    // 4000, the ends are 28, 1028, 1228 and 6228. The last lies past the file and the moof alone
    // does not count, so the result is 1028.
    while (file.seekg(static_cast<std::streamoff>(end)).read(head, sizeof head)) {
        const std::uint32_t size = AV_RB32(head);
        end += size;
        // A size below the eight bytes of the head cannot be stepped over as a plain box, so the
        // walk stops there.
        if (size < sizeof head || end > fileSize) break;
        if (std::string_view(head + 4, 4) != "moof") whole = end;
    }
    return whole;
}

}  // namespace

void Mp4Writer::Free::operator()(AVFormatContext* file) const {
    // Freeing the context does not close its file, so this comes first. It does nothing when the
    // file was never opened or is already closed.
    avio_closep(&file->pb);
    avformat_free_context(file);
}

void Mp4Writer::Free::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}

void Mp4Writer::Free::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void Mp4Writer::Free::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

void Mp4Writer::Free::operator()(SwsContext* scaler) const {
    sws_freeContext(scaler);
}

// C linkage keeps the name unmangled and visible outside, so that dlsym can find it.
extern "C" const VideoModule kVideoModule{
    [](const std::string& path, const VideoFormat& format) -> std::unique_ptr<VideoWriter> {
        if (!avcodec_find_encoder_by_name(kVideoEncoder))
            throw std::runtime_error("there is no H.264 encoder");
        return std::make_unique<Mp4Writer>(path, format);
    }};

Mp4Writer::Mp4Writer(const std::string& path, const VideoFormat& format)
    : path_(path), packet_(Made(av_packet_alloc())) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr));
    // Owned from here on, so a throw further down frees it; OpenTrack also needs it to add the
    // streams.
    file_.reset(file);
    OpenVideo(format);
    OpenSound(format);

    file->flush_packets = 1;
    Check(av_set_options_string(file->priv_data, kFileOptions, "=", ":"));
    // The prefix keeps a path with a colon in it from being read as another protocol.
    Check(avio_open(&file->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(file, nullptr));
}

void Mp4Writer::OpenVideo(const VideoFormat& format) {
    video_.codec.reset(Made(avcodec_alloc_context3(Made(avcodec_find_encoder_by_name(kVideoEncoder)))));
    AVCodecContext& codec = *video_.codec;
    // Colour is stored for blocks of two by two pixels, so the sides must be even.
    codec.width = format.width / 2 * 2;
    codec.height = format.height / 2 * 2;
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.colorspace = AVCOL_SPC_SMPTE170M;  // What the scaler converts to.
    codec.color_range = AVCOL_RANGE_MPEG;
    codec.time_base = {1, format.framesPerSecond};
    codec.framerate = {format.framesPerSecond, 1};
    // In pictures: at 60 per second, a key frame comes at least every 30.
    codec.gop_size = format.framesPerSecond / kKeyFramesPerSecond;
    codec.thread_count = 2;  // The other cores may be drawing the game.
    OpenTrack(video_, kVideoOptions);

    AVFrame& frame = *video_.frame;
    frame.format = codec.pix_fmt;
    frame.width = codec.width;
    frame.height = codec.height;
    Check(av_frame_get_buffer(&frame, 0));
}

void Mp4Writer::OpenSound(const VideoFormat& format) {
    sound_.codec.reset(Made(avcodec_alloc_context3(Made(avcodec_find_encoder(AV_CODEC_ID_AAC)))));
    AVCodecContext& codec = *sound_.codec;
    codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec.sample_rate = format.sampleRate;
    codec.time_base = {1, format.sampleRate};
    codec.bit_rate = kSoundBitRate;
    av_channel_layout_default(&codec.ch_layout, kChannels);
    OpenTrack(sound_, kSoundOptions);

    AVFrame& frame = *sound_.frame;
    frame.format = codec.sample_fmt;
    // The encoder sets its frame size when it is opened, so this must follow OpenTrack.
    frame.nb_samples = codec.frame_size;
    av_channel_layout_default(&frame.ch_layout, kChannels);
    Check(av_frame_get_buffer(&frame, 0));
}

void Mp4Writer::OpenTrack(Track& track, const char* options) {
    AVCodecContext* codec = track.codec.get();
    // MP4 keeps the codec's setup data in the header rather than in the packets. The flag must be
    // set before the encoder is opened.
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(av_set_options_string(codec->priv_data, options, "=", ":"));
    Check(avcodec_open2(codec, nullptr, nullptr));
    track.stream = Made(avformat_new_stream(file_.get(), nullptr));
    // Only a wish: writing the header may choose another time base, which is why Encode converts
    // every time stamp.
    track.stream->time_base = codec->time_base;
    Check(avcodec_parameters_from_context(track.stream->codecpar, codec));
    track.frame.reset(Made(av_frame_alloc()));
    track.frame->pts = 0;
}

void Mp4Writer::AddPicture(const ScreenPixels& picture) {
    AVFrame& frame = *video_.frame;
    // The encoder may still hold the last picture's buffer; this gives the frame a fresh one in
    // that case.
    Check(av_frame_make_writable(&frame));
    // The call reuses the old scaler or frees it and makes another, so ownership is released to it
    // first and its result is taken back.
    scaler_.reset(Made(sws_getCachedContext(scaler_.release(), picture.width, picture.height, AV_PIX_FMT_RGBA,
                                            frame.width, frame.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                            nullptr, nullptr, nullptr)));
    // A negative stride reads the rows from the top down.
    const Color32& topLeft = picture.pixels[picture.pixels.size() - picture.width];
    // The top row is stored last. For a picture of 4 by 3, reading starts at pixel 8 and steps
    // back 16 bytes a row, ending with the row at pixel 0.
    const std::uint8_t* const planes[4] = {reinterpret_cast<const std::uint8_t*>(&topLeft)};
    const int strides[4] = {-picture.width * static_cast<int>(sizeof topLeft)};
    Check(sws_scale(scaler_.get(), planes, strides, 0, picture.height, frame.data, frame.linesize));
    Encode(video_, &frame);
    // Counts pictures, as the time base is one picture long.
    ++frame.pts;
}

void Mp4Writer::AddSound(std::span<const float> samples) {
    AVFrame& frame = *sound_.frame;
    waitingSound_.insert(waitingSound_.end(), samples.begin(), samples.end());
    // Counts floats of both channels: a frame of 1024 samples takes 2048.
    const int block = frame.nb_samples * kChannels;
    while (std::ssize(waitingSound_) >= block) {
        Check(av_frame_make_writable(&frame));
        // The encoder wants each channel in a plane of its own: float 5 is sample 2 of the right
        // channel.
        for (int i = 0; i < block; ++i)
            reinterpret_cast<float*>(frame.data[i % kChannels])[i / kChannels] = waitingSound_[i];
        waitingSound_.erase(waitingSound_.begin(), waitingSound_.begin() + block);
        Encode(sound_, &frame);
        frame.pts += frame.nb_samples;
    }
}

void Mp4Writer::Encode(Track& track, const AVFrame* frame) {
    Check(avcodec_send_frame(track.codec.get(), frame));
    while (true) {
        const int result = avcodec_receive_packet(track.codec.get(), packet_.get());
        // One frame may yield no packet or several. EAGAIN means that the encoder wants more
        // input, and EOF that it is fully drained.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        Check(result);
        // One picture in the encoder's time base, so it has to be set before the conversion below.
        if (&track == &video_) packet_->duration = 1;
        av_packet_rescale_ts(packet_.get(), track.codec->time_base, track.stream->time_base);
        packet_->stream_index = track.stream->index;
        Check(av_write_frame(file_.get(), packet_.get()));
    }
}

void Mp4Writer::Flush() {
    // A null packet makes the muxer write out the fragment it is gathering.
    Check(av_write_frame(file_.get(), nullptr));
    avio_flush(file_->pb);
    // The flush returns nothing, so a failed write shows only here.
    Check(file_->pb->error);
}

void Mp4Writer::Finish() {
    // The encoder takes whole blocks, so silence fills up the last one: with 500 floats waiting
    // and a block of 2048, 1548 zeros are added.
    if (!waitingSound_.empty())
        AddSound(std::vector<float>(sound_.frame->nb_samples * kChannels - waitingSound_.size()));
    Encode(video_, nullptr);
    Encode(sound_, nullptr);
    Check(av_write_trailer(file_.get()));
    // Closed here rather than on destruction, so that a failure is still reported. The pointer
    // becomes null, and the later release does not close it again.
    Check(avio_closep(&file_->pb));
}

void Mp4Writer::Abandon() {
    // Closing comes first, so that buffered bytes reach the disk before the file is measured and
    // cut. No further call may use the muxer after this.
    file_.reset();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (!error) std::filesystem::resize_file(path_, WholeLength(path_, size), error);
}

}  // namespace engine
