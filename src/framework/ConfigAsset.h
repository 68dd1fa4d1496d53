#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

/// The side of the configuration that artists edit: the atlases, each a folder of art/, and the named colours.
namespace Config {

/// Distance units per second of the main hero's walk into the portal.
constexpr float FORCE_MOVE_SPEED = 260;

// Each gives no picture, and logs nothing, when its atlas lacks the name.
Sprite GetBgImage(std::string_view name);
Sprite GetIconCharacter(std::string_view name);
Sprite GetIconItem(std::string_view name);
Sprite GetIconSkill(std::string_view name);
Sprite GetIconStat(std::string_view name);
Sprite GetIconBuff(std::string_view name);
Sprite GetProjectile(std::string_view name);
Sprite GetStageImage(std::string_view name);
Sprite GetShopImage(std::string_view name);
Sprite GetUIImage(std::string_view name);
Sprite GetBattleView(std::string_view name);
Sprite GetPackageImage(std::string_view name);

/// The theme's colour of that name, or white.
Color GetColor(std::string_view key);

}  // namespace Config
