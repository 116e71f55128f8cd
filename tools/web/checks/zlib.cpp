// zlib: what is compressed comes back whole, and smaller.
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>

// Compresses 200 copies of a 26-byte phrase, 5200 bytes, and unpacks them again. It passes if the
// text matches and the packed form is under 520 bytes.
int main() {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "rim and net and backboard ";
    uLongf packedSize = compressBound(text.size());
    std::string packed(packedSize, '\0');
    // The size goes in as the buffer's capacity and comes out as the bytes written, so later steps
    // use it rather than the string's length.
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(text.data()), text.size(), Z_BEST_COMPRESSION);
    std::string back(text.size(), '\0');
    uLongf backSize = back.size();
    const int result = uncompress(reinterpret_cast<Bytef*>(back.data()), &backSize,
                                  reinterpret_cast<const Bytef*>(packed.data()), packedSize);
    std::printf("zlib %s: %zu bytes to %lu\n", zlibVersion(), text.size(), packedSize);
    return result == Z_OK && back == text && packedSize < text.size() / 10 ? 0 : 1;
}
