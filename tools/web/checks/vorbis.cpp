// libvorbis: an encoder's headers are taken by a decoder, and a second of sound encodes into packets.
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>

// Sets up a mono 44100 Hz encoder and feeds its three headers to a separate decoder state, which
// must learn the rate and channel count from them. A second of tone then goes through analysis,
// and its packets are counted and sized. No audio is decoded.
int main() {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, 44100, 0.4f)) return 1;
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);

    vorbis_info decoded;
    vorbis_comment decodedComment;
    vorbis_info_init(&decoded);
    vorbis_comment_init(&decodedComment);
    // The decoder needs the headers in this order: identification, comment, setup.
    for (ogg_packet& header : headers)
        if (vorbis_synthesis_headerin(&decoded, &decodedComment, &header)) return 1;

    float** samples = vorbis_analysis_buffer(&dsp, 44100);
    for (int i = 0; i < 44100; ++i) samples[0][i] = 0.5f * std::sin(i * 2 * 3.14159265f * 440 / 44100);
    vorbis_analysis_wrote(&dsp, 44100);
    // A count of zero marks the end of the stream, so the encoder also gives out the last blocks.
    vorbis_analysis_wrote(&dsp, 0);
    long bytes = 0;
    int packets = 0;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        // No packet is taken here; the block goes through the bitrate manager, which hands out
        // finished packets until it has none left.
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) bytes += packet.bytes, ++packets;
    }
    std::printf("vorbis: %s, %ld Hz, %d packets, %ld bytes for a second\n", vorbis_version_string(),
                decoded.rate, packets, bytes);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    return decoded.rate == 44100 && decoded.channels == 1 && packets > 10 && bytes > 500 && bytes < 44100 ? 0
                                                                                                          : 1;
}
