#pragma once

#include <span>

#include "game/common/Common.h"

namespace game {

/// One value for each of a fixed number of objects in every sample, in one block of memory.
template <class T>
class Track {
public:
    /// Makes `samples` rows, each a copy of `row`.
    void Fill(int samples, const std::vector<T>& row) {
        width_ = row.size();
        values_.clear();
        values_.reserve(samples * width_);
        for (int sample = 0; sample < samples; ++sample)
            values_.insert(values_.end(), row.begin(), row.end());
    }

    std::span<T> operator[](int sample) { return {values_.data() + sample * width_, width_}; }

private:
    std::vector<T> values_;
    std::size_t width_ = 0;
};

/// The recording's format: every array has one row for each sample. Positions are in world space; rotations
/// are local, except those of what changes its parent in a run: props, ball props and the ball.
struct Recording {
    Track<Vec3> playerPos, propsPos, ballPropsPos, backBoardPos;
    Track<Quat> playerRot, propsRot, ballPropsRot, backBoardRot;
    std::vector<Vec3> ballPos, ball2Pos;
    std::vector<Quat> ballRot, ball2Rot, rimPivotRot;
    std::vector<int> backBoardActive;  ///< 1 while the board is broken.
    /// The age in seconds of the explosion and of the glass break; 0 while they do not show.
    std::vector<float> particleTime, particleTime2;
    std::vector<int> trickSoundArray, bellSoundArray, footSoundArray, rimSoundArray, jumpSoundArray,
        explosionSoundArray, dartBoardSoundArray;
};

}  // namespace game
