#pragma once

#include <optional>
#include <string>

#include "app/services/ZunMaxProp.h"

/// Starts the small platform services: ads, the review dialog, notifications and push messages.
class PluginSystem : public Lifetime {
public:
    void Init();
    /// Shows the store's rating dialog, at most once a run, and otherwise the game's page in the store.
    void StartReview();

    ZunMaxProp ADProp;

private:
    void OnInitMax();
    void ReviewInProgressBefore();
    void ReviewInProgressAfter();
    void InitMessaging();

    std::optional<std::string> _playReviewInfo;
};
