#include "content/score/Names.h"
#include "engine/ui/UiText.h"
#include "game/common/Slots.h"
#include "game/impacts/Score.h"
#include "support/PlayTest.h"

namespace content {
namespace {

using FairgroundTest = PlayTest;

const std::string kDunk = R"(tap @startButton
                             until toRim < 70 within 12
                             down 1 0.5,0.5
                             wait 0.4
                             up 1
                             until hang != none within 10
                             wait 1)";

TEST_F(FairgroundTest, AHundredDunksAnnounceEachUnlockOnceAndPutItOnTheCourt) {
    const std::vector<std::string> texts = UnlockTexts();
    std::map<int, int> announced;
    Play("slot 4 1\nstart 2");
    while (Score::dunkStreak < 100) {
        ASSERT_LT(scene.LoadCount(), 112) << "too many dunks missed";
        Play(kDunk);
        const Score& finished = *scene.Find<Score>();
        if (finished.unlockUIDisplay->IsActive())
            ++announced[std::find(texts.begin(), texts.end(), finished.unlockText->Text()) - texts.begin()];

        Play("tap @restartButton\nuntil shown.advertSkip == 0 within 10\nwait 0.1");
        Score& score = *scene.Find<Score>();
        for (int slot = slots::kFirstUnlock; slot <= slots::kCannons; ++slot) {
            ASSERT_FALSE(score.UnlockGroup(slot).empty()) << slot;
            for (const Object* object : score.UnlockGroup(slot))
                ASSERT_EQ(object->IsActive(), announced.contains(slot))
                    << "slot " << slot << " at " << Score::dunkStreak;
        }
    }
    EXPECT_EQ(announced.size(), 17U);
    for (const auto& [slot, times] : announced) EXPECT_EQ(times, 1) << slot;
    EXPECT_FALSE(announced.contains(slots::kSkeetball));
}

}  // namespace
}  // namespace content
