/*
 * Declares the defense floor's cell on top of FloorCell, which supplies the heading, the lock and
 * the folding. DrawInfo has to run first, since the cleared state and the tap handlers rest on
 * what it stores.
 */
#pragma once

#include "screens/features/dungeon/FloorCell.h"

class CellItem;
class Image;

namespace Zun {
struct DungeonData;
}

/// A floor of the defense dungeon: its monsters' elements, its rewards, and the way in.
class CellDungeonScrollFloor : public FloorCell {
public:
    // The values from 0 up index cellItems, so the layout needs four reward cells in this order;
    // NONE must not be used as a slot.
    enum class REWARD_SLOT { NONE = -1, SCROLL = 0, GOLD = 1, EXP = 2, FIRST_CLEAR = 3 };

    void DrawInfo(bool isOpen, Config::TYPE_DUNGEON type, int floor, bool isClear);
    bool IsFloorClear() const { return _isClear; }
    void SetClickFloorCallback(std::function<void(CellDungeonScrollFloor&)> callback) {
        _onClickFloorCallback = std::move(callback);
    }

protected:
    void OnCreate() override;

private:
    void DrawRewards(const Zun::DungeonData& row);
    CellItem& DrawReward(REWARD_SLOT slot, bool isShown, Config::TYPE_ITEM type, int index, uint64_t count);

    Ref<Node> ImgFloorClear{this, "ImgFloorClear"};
    Ref<Button> BtnDungeon{this, "BtnDungeon"};
    Ref<Image> ImgTicket{this, "ImgTicket"};
    Ref<Label> TextTicketCount{this, "TextTicketCount"};
    RefList<Node> ImgAttribute{this, "ImgAttribute"};
    RefList<CellItem> cellItems{this, "Reward"};
    bool _isClear = false;
    std::function<void(CellDungeonScrollFloor&)> _onClickFloorCallback;
};
