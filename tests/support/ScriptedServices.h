#pragma once

#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopStore.h"

/// How the next ad or purchase ends. `Ask` shows the desktop's own panel and leaves it to taps.
enum class Outcome { Success, Cancel, Failure, Ask };

/// Ends each ad in the next frame: watched, unless `next` says otherwise for one.
class ScriptedAds : public DesktopAds {
public:
    void LoadRewardedAd(const std::string& unitId) override {
        ++loads;
        DesktopAds::LoadRewardedAd(unitId);
    }

    Outcome next = Outcome::Success;
    /// How often the game has asked for an ad to be loaded.
    int loads = 0;

protected:
    void Play() override;
};

/// Ends each purchase in the next frame: paid for, unless `next` says otherwise for one.
class ScriptedStore : public DesktopStore {
public:
    Outcome next = Outcome::Success;

protected:
    void Ask(const StoreProduct& product, std::function<void(bool)> answer) override;
};
