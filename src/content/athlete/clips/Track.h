#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace content {

/// A smooth curve through keys of `T`, a struct made only of floats. A value that two successive keys share
/// holds perfectly still between them, which is what keeps a planted foot planted.
template <class T>
class Track {
public:
    struct Key {
        float time;
        T value;
    };

    /// Keys come in order of time. With a `period` the curve runs on from the last key to the first;
    /// otherwise it starts and ends at rest.
    explicit Track(const std::vector<Key>& keys, float period = 0) {
        for (const Key& key : keys) knots_.push_back({key.time, Recast<Channels>(key.value)});
        const std::size_t last = knots_.size() - 1;
        for (std::size_t i = 1; i < last; ++i) SetSlopes(knots_[i - 1], knots_[i], knots_[i + 1]);
        if (period == 0) return;
        knots_.push_back({knots_[0].time + period, knots_[0].values});
        SetSlopes(knots_[last - 1], knots_[last], knots_.back());
        SetSlopes({knots_[last].time - period, knots_[last].values}, knots_[0], knots_[1]);
        knots_.back().slopes = knots_[0].slopes;
    }

    T At(float time) const {
        const auto to = std::find_if(knots_.begin() + 1, knots_.end() - 1,
                                     [&](const Knot& knot) { return knot.time > time; });
        const Knot& from = *(to - 1);
        const float span = to->time - from.time;
        const float t = std::clamp((time - from.time) / span, 0.0f, 1.0f);
        Channels values;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const float eased = (to->values[i] - from.values[i]) * t * t * (3 - 2 * t);
            const float momentum = span * t * (1 - t) * (from.slopes[i] * (1 - t) - to->slopes[i] * t);
            values[i] = from.values[i] + eased + momentum;
        }
        return Recast<T>(values);
    }

private:
    using Channels = std::array<float, sizeof(T) / sizeof(float)>;
    struct Knot {
        float time;
        Channels values;
        Channels slopes{};
    };

    /// `std::bit_cast` refuses vectors, whose copy constructor is not trivial.
    template <class To, class From>
    static To Recast(const From& from) {
        static_assert(sizeof(To) == sizeof(From));
        To to;
        std::memcpy(static_cast<void*>(&to), static_cast<const void*>(&from), sizeof to);
        return to;
    }

    static void SetSlopes(const Knot& before, Knot& knot, const Knot& after) {
        for (std::size_t i = 0; i < knot.values.size(); ++i) {
            const bool held = knot.values[i] == before.values[i] || knot.values[i] == after.values[i];
            knot.slopes[i] = held ? 0 : (after.values[i] - before.values[i]) / (after.time - before.time);
        }
    }

    std::vector<Knot> knots_;
};

}  // namespace content
