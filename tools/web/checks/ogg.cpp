// libogg: packets framed into pages come back out whole.
#include <ogg/ogg.h>

#include <cstdio>
#include <cstring>
#include <string>

int main() {
    ogg_stream_state out, in;
    ogg_stream_init(&out, 7);
    // Both streams need the same serial number, or ogg_stream_pagein refuses the pages.
    ogg_stream_init(&in, 7);
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const std::string words[] = {"swish", "rim", "backboard"};
    for (int i = 0; i < 3; ++i) {
        ogg_packet packet{};
        packet.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(words[i].data()));
        packet.bytes = static_cast<long>(words[i].size());
        packet.b_o_s = i == 0;
        packet.e_o_s = i == 2;
        packet.packetno = i;
        // The library copies the bytes into the stream, so the packet can go out of scope and the
        // const text is not changed.
        ogg_stream_packetin(&out, &packet);
    }
    ogg_page page;
    // Flushing forces out pages that are not full; these 17 bytes would otherwise wait for more
    // data.
    while (ogg_stream_flush(&out, &page)) {
        char* buffer = ogg_sync_buffer(&sync, page.header_len + page.body_len);
        std::memcpy(buffer, page.header, page.header_len);
        std::memcpy(buffer + page.header_len, page.body, page.body_len);
        // Only now does the sync layer count the copied bytes as received.
        ogg_sync_wrote(&sync, page.header_len + page.body_len);
    }
    int matched = 0;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        ogg_stream_pagein(&in, &page);
        ogg_packet packet;
        while (ogg_stream_packetout(&in, &packet) == 1)
            matched += std::string(reinterpret_cast<char*>(packet.packet), packet.bytes) == words[matched];
    }
    std::printf("ogg: %d of 3 packets back\n", matched);
    ogg_stream_clear(&out);
    ogg_stream_clear(&in);
    ogg_sync_clear(&sync);
    return matched == 3 ? 0 : 1;
}
