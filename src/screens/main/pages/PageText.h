#pragma once

#include <string>

#include "engine/core/Format.h"
#include "framework/LocalizeExtention.h"

/// Texts that several pages write alike.
namespace PageText {

/// "Lv.12"
inline std::string Level(int level) {
    return Format("{0}{1}", Zun::GetString("common_level2"), level);
}

/// "3/5"
inline std::string OutOf(int held, int needed) {
    return Format("{0}/{1}", held, needed);
}

}  // namespace PageText
