// SDL2: starts without a window, and blits and reads back a software surface.
#include <SDL.h>
#include <cstdio>

// Fills a square on a software surface and checks one pixel inside and one outside, then passes a
// user event through the queue. No video subsystem is started.
int main(int, char**) {
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
        return std::printf("SDL_Init: %s\n", SDL_GetError()), 1;
    SDL_version version;
    SDL_GetVersion(&version);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect rect{2, 2, 4, 4};
    SDL_FillRect(surface, &rect, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    // Row 3, column 3 at 4 bytes a pixel; the filled square spans 2 to 5 both ways.
    const Uint8* inside = pixels + 3 * surface->pitch + 3 * 4;
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    // The event still holds the pushed type if nothing is polled, so the return value must be
    // tested too.
    const bool got = SDL_PollEvent(&event) == 1 && event.type == SDL_USEREVENT;
    std::printf("SDL %d.%d.%d: pixel (%d, %d, %d), corner %d, event %d\n", version.major, version.minor,
                version.patch, inside[0], inside[1], inside[2], pixels[0], got);
    // Settled before the surface is freed, as both pointers lead into its pixels.
    const bool ok = inside[0] == 10 && inside[1] == 20 && inside[2] == 30 && pixels[0] == 0 && got;
    SDL_FreeSurface(surface);
    SDL_Quit();
    return ok ? 0 : 1;
}
