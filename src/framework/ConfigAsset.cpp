/*
 * Builds a path of the form atlas/name and looks it up among the sprites. The picture getters
 * differ only in the atlas they pass, so a new atlas needs just one more getter. Colours go
 * through the theme instead.
 */
#include "framework/ConfigAsset.h"

#include <string>

#include "engine/ui/Theme.h"

namespace Config {
namespace {

Sprite FromAtlas(std::string atlas, std::string_view name) {
    // `append` returns `atlas` itself, which lives until the function returns. For "item" and
    // "sword" the path is "item/sword".
    const std::string& path = atlas.append("/").append(name);
    // Asking `Exists` first keeps an unknown name from reaching `Find`; the caller gets an empty
    // sprite instead.
    return Sprite::Exists(path) ? Sprite::Find(path) : Sprite();
}

}  // namespace

Sprite GetBgImage(std::string_view name) {
    return FromAtlas("bg", name);
}

Sprite GetIconCharacter(std::string_view name) {
    return FromAtlas("character", name);
}

Sprite GetIconItem(std::string_view name) {
    return FromAtlas("item", name);
}

Sprite GetIconSkill(std::string_view name) {
    return FromAtlas("skill", name);
}

Sprite GetIconStat(std::string_view name) {
    return FromAtlas("stat", name);
}

Sprite GetIconBuff(std::string_view name) {
    return FromAtlas("buff", name);
}

Sprite GetProjectile(std::string_view name) {
    return FromAtlas("projectile", name);
}

Sprite GetStageImage(std::string_view name) {
    return FromAtlas("stage", name);
}

Sprite GetShopImage(std::string_view name) {
    return FromAtlas("shop", name);
}

Sprite GetUIImage(std::string_view name) {
    return FromAtlas("ui", name);
}

Sprite GetBattleView(std::string_view name) {
    return FromAtlas("battle", name);
}

Sprite GetPackageImage(std::string_view name) {
    return FromAtlas("package", name);
}

Color GetColor(std::string_view key) {
    return Theme::FindColor(key).value_or(Color::White());
}

}  // namespace Config
