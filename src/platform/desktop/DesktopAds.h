#pragma once

#include "platform/Ads.h"

/// Ads without an advertiser: a panel that counts down a few seconds.
class DesktopAds : public AdSdk, public Lifetime {
public:
    void Initialize(const std::string&) override { Initialized.Emit(); }
    void LoadRewardedAd(const std::string&) override { ready_ = true; }
    bool IsRewardedAdReady(const std::string&) const override { return ready_; }
    void ShowRewardedAd(const std::string& unitId) override;

protected:
    /// Shows the panel, which ends in `Finish`.
    virtual void Play();
    void Finish(bool watched);

private:
    bool ready_ = false;
};
