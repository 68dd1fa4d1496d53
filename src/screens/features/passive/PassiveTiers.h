#pragma once

#include <string>

namespace Zun {
struct CharacterSkillData;
}

/// How the tiers of a passive, numbered from 1, are written.
namespace PassiveTiers {

constexpr int kCount = 4;

/// What the buff of `skill` at `level` is worth as a passive of that tier.
std::string BuffText(const Zun::CharacterSkillData& skill, int level, int tier);
/// `text` in the tier's colour.
std::string Colored(const std::string& text, int tier);

}  // namespace PassiveTiers
