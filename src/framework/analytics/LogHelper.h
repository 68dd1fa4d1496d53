#pragma once

#include "framework/config/ItemEnums.h"

/// What a summon is paid with, as analytics events name it.
namespace GorvaneHelpers::LogHelper {

constexpr Config::TYPE_GOODS TypeSummonCostGoods(Config::SHOP_SUMMON type) {
    if (type == Config::SHOP_SUMMON::NONE) return Config::TYPE_GOODS::NONE;
    return type == Config::SHOP_SUMMON::SAPPHIRE ? Config::TYPE_GOODS::SAPPHIRE : Config::TYPE_GOODS::RUBY;
}

constexpr const char* GetSummonCostGoodsName(Config::SHOP_SUMMON type) {
    switch (TypeSummonCostGoods(type)) {
        case Config::TYPE_GOODS::SAPPHIRE: return "sapphire";
        case Config::TYPE_GOODS::RUBY: return "ruby";
        default: return "";
    }
}

}  // namespace GorvaneHelpers::LogHelper
