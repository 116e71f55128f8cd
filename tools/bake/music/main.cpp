// bake_song SOUND_FONT SONG FILE.ogg: renders one song.

#include <fstream>
#include <iostream>

#include "Band.h"

// Reads the song, performs it and writes the track, returning 2 for wrong arguments and 1 for a
// failure, reported with the song's path.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: bake_song SOUND_FONT SONG FILE.ogg\n";
        return 2;
    }
    try {
        std::ifstream text(argv[2]);
        bake::Perform(bake::ReadSong(text), argv[1]).Write(argv[3]);
    } catch (const std::exception& error) {
        std::cerr << argv[2] << ": " << error.what() << '\n';
        return 1;
    }
}
