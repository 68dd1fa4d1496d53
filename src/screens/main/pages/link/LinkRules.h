#pragma once

namespace Zun {
struct CharacterData;
struct CharacterSkillData;
struct ExchangeData;
}  // namespace Zun

/// What the player can do with a link hero's card. Heroes are named by their index, and skill slots count from 0.
namespace LinkRules {

Zun::CharacterData Hero(int characterIdx);
/// All zero for an empty slot.
Zun::CharacterSkillData Skill(int characterIdx, int skillSlot);
int SkillLevel(int characterIdx, int skillSlot);

bool IsOwned(int characterIdx);
int SpareCards(int characterIdx);
/// The hero's slot in the preset being edited, or -1.
int SlotInEditedPreset(int characterIdx);
/// Whether the preset being edited is the one that fights.
bool IsEditingAppliedPreset();

/// The spare cards that the skill's next level takes.
int UpgradeCost(int characterIdx, int skillSlot);
/// A slot without a skill counts as being at its cap.
bool IsMaxLevel(int characterIdx, int skillSlot);
bool IsUpgradeAble(int characterIdx, int skillSlot);
/// Whether any of the hero's skills is.
bool IsLinkSkillUpgradeAble(int characterIdx);

/// All zero for a grade that cannot be exchanged.
Zun::ExchangeData ExchangeRule(int characterIdx);
bool IsExchangeable(int characterIdx);

}  // namespace LinkRules
