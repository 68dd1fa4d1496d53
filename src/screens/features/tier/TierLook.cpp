/*
 * Builds text keys and picture names from the enum value, so a new tier needs both a text and a
 * picture under the matching name, and a new option needs a text.
 */
#include "screens/features/tier/TierLook.h"

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"

namespace TierLook {

std::string Name(Config::TIER_ADVANCEMENT tier) {
    return Zun::GetString(Format("common_advancement_idx_{0}", tier));
}

Sprite Icon(Config::TIER_ADVANCEMENT tier) {
    return Config::GetUIImage(Format("icon_tier_{0}", tier));
}

std::string OptionName(Config::TYPE_BUFF buff) {
    return Zun::GetString(Format("str_buff_desc2_{0}", buff));
}

}  // namespace TierLook
