/*
 * Creates the object that carries the music's audio sources and the controller that plays them.
 */
#include "content/sound/Music.h"

#include "content/sound/SoundBank.h"
#include "game/frontend/MusicController.h"

namespace content {

void BuildMusic(Scene& scene) {
    Object& music = scene.Create("Music");
    AddSounds(music, SoundSet::music);
    music.Add<MusicController>();
}

}  // namespace content
