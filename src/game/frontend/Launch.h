#pragma once

namespace game {

/// What carries over from court to court (the streak, the best score, the camera, whether the tutorial is
/// done, the adverts' count) lives as long as the process. This puts all of it back the way a fresh launch
/// finds it, for a host that starts the game more than once in one process.
void ForgetEarlierLaunches();

}  // namespace game
