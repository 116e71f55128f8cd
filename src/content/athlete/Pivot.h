#pragma once

#include <optional>

#include "content/Content.h"

namespace content {

/// The run turns the root onto a new line in a single frame. This lets the body come round over a few.
class Pivot : public Component {
public:
    /// Children of the root that the animator poses afresh in every frame.
    explicit Pivot(std::vector<Transform*> parts) : parts_(std::move(parts)) {}

    void OnAfterFrame() override;

private:
    std::vector<Transform*> parts_;
    std::optional<float> lastHeading_;
    float lag_ = 0;  ///< Degrees.
};

}  // namespace content
