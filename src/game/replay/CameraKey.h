#pragma once

namespace game {

/// The 17 slots of one row of the camera key table, which has a row for each replay frame. A row is a key, a
/// hold row (the frame before a key, which repeats the key before that), or empty.
struct CameraKeyRow {
    enum class Flag { unset, on, off };
    enum class Mover { unset, gameCamera, customCamera };
    enum class Control { unset, inUse, idle };
    enum class Kind { unset, key, startOfLaterMove };
    enum class View { unset, side, custom };

    /// The camera travels from this key to the next.
    bool StartsMove() const { return mover == Mover::customCamera && control == Control::idle; }
    void MakeMoveStart() {
        mover = Mover::customCamera;
        control = Control::idle;
        idleAfterCut = Flag::on;
    }

    Mover mover = Mover::unset;
    Control control = Control::unset;  ///< The replay camera's own steering.
    Flag lookAt = Flag::unset;
    Flag follow = Flag::unset;
    Flag movedFromPreset = Flag::unset;
    int target = 0;  ///< Index into the replay camera's targets.
    int frame = 0;   ///< The row's own frame, unless it is empty.
    Kind kind = Kind::unset;
    int previousKey = 0;
    int pose = 0;  ///< Index into the pose lists.
    int nextKey = 0;
    Flag idleAfterCut = Flag::unset;
    bool beforeMoveKey = false;
    View view = View::unset;
    int speed = 0;              ///< The speed button's state plus 1; 0 leaves the speed alone.
    int sideFieldOfView = 0;    ///< Degrees; 0 leaves it alone.
    int customFieldOfView = 0;  ///< Likewise.
};

}  // namespace game
