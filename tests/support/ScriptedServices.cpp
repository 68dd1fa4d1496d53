/*
 * Settles an ad or purchase one frame after it is asked for, unless the outcome is `Ask`, which
 * goes to the desktop class at once.
 */
#include "support/ScriptedServices.h"

#include "engine/reactive/Timer.h"

void ScriptedAds::Play() {
    // Taking the outcome now puts `Success` back, so a change to `next` before the callback runs
    // affects the following ad.
    const Outcome outcome = std::exchange(next, Outcome::Success);
    if (outcome == Outcome::Ask) return DesktopAds::Play();
    Timer::NextFrame(this, [this, outcome] {
        outcome == Outcome::Failure ? DisplayFailed.Emit() : Finish(outcome == Outcome::Success);
    });
}

void ScriptedStore::Ask(const StoreProduct& product, std::function<void(bool)> answer) {
    const Outcome outcome = std::exchange(next, Outcome::Success);
    if (outcome == Outcome::Ask) return DesktopStore::Ask(product, std::move(answer));
    Timer::NextFrame(this, [this, outcome, answer, id = product.id] {
        outcome == Outcome::Failure ? PurchaseFailed.Emit(id, "PaymentDeclined") : answer(outcome == Outcome::Success);
    });
}
