#include <gtest/gtest.h>

#include "content/targets/Spectators.h"

namespace content::portraits {
namespace {

TEST(Portraits, TheMeasuredOutlinesLeaveOutNoPartOfAnyone) {
    const TexturePtr picture = Paint();
    const Outlines outlines = Measure(*picture);
    const int cellWidth = picture->Width() / kPeople, cellHeight = picture->Height() / kStances;
    float drawnShare = 0;
    for (int stance = 0; stance < kStances; ++stance) {
        const auto filled = static_cast<float>(cellHeight) * kFilled[stance];
        for (int person = 0; person < kPeople; ++person) {
            const Outline& outline = outlines[stance][person];
            for (int y = 0; y < cellHeight; ++y) {
                for (int x = 0; x < cellWidth; ++x) {
                    const float height = (static_cast<float>(y) + 0.5f), across = (x + 0.5f) / cellWidth;
                    const Span& span = outline[height < filled / 2 ? 0 : 1];
                    if (picture
                            ->Pixels()[(stance * cellHeight + y) * picture->Width() + person * cellWidth + x]
                            .a == 0)
                        continue;
                    EXPECT_LT(height, filled + 1) << "stance " << stance << ", person " << person;
                    EXPECT_TRUE(across > span.left && across < span.right)
                        << "stance " << stance << ", person " << person << " at " << x << ", " << y;
                }
            }
            drawnShare += (outline[0].right - outline[0].left + outline[1].right - outline[1].left) / 2;
        }
    }
    EXPECT_LT(drawnShare / (kStances * kPeople), 0.95f) << "the clear sides are left out";
}

}  // namespace
}  // namespace content::portraits
