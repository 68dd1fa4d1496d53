// CharacterBase: standing and timed buffs.

#include <algorithm>

#include "battle/formulas/BattleRelated.h"
#include "battle/objects/CharacterObject.h"
#include "battle/units/CharacterBase.h"

using Config::TYPE_BUFF;

namespace {

// While this timed buff stands, StatusBuff reports the unit as held.
constexpr TYPE_BUFF kStun = TYPE_BUFF::NORMAL_MONSTER_SHOCK_PROB_PER_INCREMENT;
constexpr TYPE_BUFF kInvincibility = TYPE_BUFF::SCROLL_INVINCIBILITY_TIME;

void ShowBuff(CharacterObject& visual, TYPE_BUFF type, bool isPlay) {
    if (type == kStun || type == kInvincibility)
        visual.AnimationStateInCommonBuff(type, isPlay, type == kInvincibility);
}

bool HasExpired(const BuffState& buff) {
    // A buff that is not removable stays whatever its time says, until RemoveAllBuff.
    return buff.BuffRemoveAble && buff.BuffTime <= 0;
}

}  // namespace

void CharacterBase::BuffStateValue(BUFFDATA_TYPE source, const BuffState& buffState) {
    const BuffData::VALUE_TYPE slot = BuffData::GetValueType(buffState.BuffType);
    // Adds to what is there, so applying a source again without clearing its sums counts it twice.
    // Kinds without a slot are ignored.
    if (slot != BuffData::NONE) BuffDataList[source].ValueList[slot] += buffState.BuffValue;
}

float CharacterBase::GetTotalBuff(TYPE_BUFF buff) const {
    const BuffData::VALUE_TYPE slot = BuffData::GetValueType(buff);
    if (slot == BuffData::NONE) return 0;
    float sum = 0;
    for (const BuffData& source : BuffDataList) sum += source.ValueList[slot];
    // The cap bounds gains only; a sum that is zero or a penalty passes as it is.
    if (sum <= 0) return sum;

    const float max = BattleRelated::GetBuffMaxValue(buff);
    // A maximum of 0 means no cap. With a cap of 0.5, a sum of 0.75 comes back as 0.5.
    if (max == 0 || sum <= max) return sum;
    Log::Info("BUFF MAX !!!!!!!! ************* BUFF_TYPE:{}, value:{}, max:{}", Config::ToInt(buff), sum, max);
    return max;
}

void CharacterBase::AddBuff(const BuffState& buffState) {
    if (IsDead()) return;
    for (BuffState& standing : BuffList) {
        if (standing.BuffType != buffState.BuffType) continue;
        // Value and time are raised separately: 0.25 for 5 seconds joined by 0.5 for 2 seconds
        // becomes 0.5 for 5 seconds. The effect is already showing and is not started again.
        standing.BuffValue = std::max(standing.BuffValue, buffState.BuffValue);
        standing.BuffTime = std::max(standing.BuffTime, buffState.BuffTime);
        return;
    }
    OnCharacterBuffAdded(buffState);
    BuffList.push_back(buffState);
}

void CharacterBase::BuffCheck() {
    // A pause freezes the remaining times.
    if (BuffList.empty() || IsDead() || IsBattlePaused()) return;
    for (BuffState& buff : BuffList) {
        if (buff.BuffRemoveAble) buff.BuffTime = std::max(buff.BuffTime - Config::TIME_TENTHS_SEC, 0.f);
        if (HasExpired(buff)) OnCharacterBuffRemoved(buff);
    }
    // Erased only after the walk, because removing entries inside it would invalidate the loop's
    // iterators.
    std::erase_if(BuffList, HasExpired);
}

void CharacterBase::RemoveAllBuff() {
    BuffList.clear();
    // Clearing the list skips OnCharacterBuffRemoved, so the effects have to be hidden here.
    ObjCharacter->HideBuffEffect();
}

bool CharacterBase::StatusBuff() const {
    return std::any_of(BuffList.begin(), BuffList.end(),
                       [this](const BuffState& buff) { return OnCharacterBuffStatus(buff); });
}

bool CharacterBase::OnCharacterBuffStatus(const BuffState& buffState) const {
    // Subclasses can override this to let other kinds count for StatusBuff.
    return buffState.BuffType == kStun;
}

void CharacterBase::OnCharacterBuffAdded(const BuffState& buffState) {
    ShowBuff(*ObjCharacter, buffState.BuffType, true);
}

void CharacterBase::OnCharacterBuffRemoved(const BuffState& buffState) {
    ShowBuff(*ObjCharacter, buffState.BuffType, false);
}
