#pragma once

#include "engine/services/Adverts.h"
#include "game/common/Common.h"

namespace game {

inline constexpr const char* kAdvertPlacement = "rewardedVideo";

void LogAdvertResult(AdvertResult result);

/// Shows an advert as the court loads, once enough real time or enough runs have passed since the last.
class TandorAdsController : public Component {
public:
    static constexpr float kFirstInterval = 345;  ///< Until an advert is watched to its end.

    static inline int adCount = 0;                     ///< Court loads since an advert was last due.
    static inline float adTime = 0;                    ///< The real time at which the next is due.
    static inline bool runOnce = true;                 ///< The first court is still to come.
    static inline float timerAmount = kFirstInterval;  ///< Real seconds between adverts.

    void ShowAd();
    void ShowRewardedAd() { ShowAd(); }
    static void HandleShowResult(AdvertResult result);
    static void SaveTime();

    void OnFirstFrame() override;
};

}  // namespace game
