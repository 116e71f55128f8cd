/*
 * Keeps the mark over the player and leads its vertical motion: falling 0.2 in a frame with
 * leadFrames at 3 lowers it by 0.6.
 */
#include "game/player/HeadMark.h"

namespace game {

void HeadMark::OnFrame() {
    const Vec3 body = player->Position();
    const float step = body.y - std::exchange(lastHeight_, body.y);
    const float height = std::max(ballVis->Position().y + aboveBall, body.y + abovePlayer);
    Owner().SetPosition(WithY(body, height + step * leadFrames));
}

}  // namespace game
