#pragma once

#include "engine/core/BigInt.h"
#include "engine/scene/Component.h"

class Label;

/// A developer's overlay, toggled from the chat: the gold and experience held, and what the server granted for the
/// last kill report.
class DEBUG_UI : public Component {
public:
    ~DEBUG_UI() override;

    /// Null when the scene has none.
    static DEBUG_UI* Instance() { return instance; }

    /// These take the new total from a kill report.
    void UpdateGoldUI(uint64_t total);
    void UpdateExpUI(uint64_t total);
    void ResetServerCalcUI();

protected:
    void OnCreate() override { instance = this; }
    void OnStart() override;

private:
    static inline DEBUG_UI* instance = nullptr;

    Ref<Label> TextMoney{this, "TextMoney"};
    Ref<Label> TextExp{this, "TextExp"};
    Ref<Label> TextEarnGoldFromServerCalc{this, "TextEarnGoldFromServerCalc"};
    Ref<Label> TextEarnExpFromServerCalc{this, "TextEarnExpFromServerCalc"};
    /// The totals of the previous report; 0 before the first.
    BigInt prevGold;
    BigInt prevExp;
};
