#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/config/Config.h"
#include "player/records/HeroRecords.h"
#include "tables/rows/SkillTables.h"

class Button;
class Image;
class Label;

/// One skill of a hero: its icon, level, marks and cooldown, and what its next level costs.
class CellSkill : public Component {
public:
    Ref<Button> BtnCell{this, "BtnCell"};

    /// From 0.
    int SkillSlot = 0;
    int CardIdx = 0;
    int SkillIdx = 0;
    int SkillLevel = 0;
    /// The owner's to use.
    int SkillOpenLevel = 0;
    bool IsSelectAble = true;
    Zun::CharacterSkillData DataSkill;
    std::shared_ptr<Game::Model::UserCardData> DataUserSkill;
    bool IsMax = false;

    void SetCallback(std::function<void(CellSkill&)> callback) { _callback = std::move(callback); }
    /// From then on the cell follows that skill's level in the player's records, until it is drawn again.
    void DrawInfo(int cardIdx, int skillIdx, int skillSlot);
    /// Reads the level again.
    void ReDrawInfo();

    // The next level. At the last one it is made of nothing and costs nothing, so it counts as affordable.
    Config::TYPE_ITEM UpGradeMaterialType() const;
    int UpGradeMaterialIdx() const;
    uint64_t UpGradePrice() const;
    bool IsUpgradeAble() const;

    void EnableBtn(bool enable);
    void ShowCheck(bool show);
    void ShowSelect(bool show);
    void ShowLv(bool show);
    void ShowMount(bool show);
    /// `time` is the seconds since the skill was used.
    void CoolTime(float fullTime, float time);

protected:
    void OnCreate() override;

private:
    void OnClickBtn();
    void MaxCheck();
    Zun::CharacterSkillLevelData NextLevelCost() const;

    Ref<Image> ImgSkill{this, "ImgSkill"};
    Ref<Node> ImgCheck{this, "ImgCheck"};
    Ref<Node> ImgSelect{this, "ImgSelect"};
    Ref<Label> TextLevel{this, "TextLevel"};
    Ref<Image> ImgCoolTime{this, "ImgCoolTime"};
    Ref<Node> TextMount{this, "TextMount"};

    std::function<void(CellSkill&)> _callback;
    /// The following of the skill drawn last.
    Lifetime _drawn;
};
