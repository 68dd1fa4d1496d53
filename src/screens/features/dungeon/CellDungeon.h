/*
 * Declares a cell that keeps a dungeon row and hands itself to its listener when tapped.
 */
#pragma once

#include "engine/scene/Component.h"
#include "tables/rows/StageTables.h"

class Button;

/// A bare button that stands for one dungeon row.
class CellDungeon : public Component {
public:
    // Stores a copy, so the listener can read the row without the caller keeping its own.
    void DrawInfo(const Zun::DungeonData& row) { InfoDungeonData = row; }
    void SetClickListener(std::function<void(CellDungeon&)> listener) { _clickListener = std::move(listener); }

    Zun::DungeonData InfoDungeonData;

protected:
    void OnCreate() override;

private:
    Ref<Button> BtnCell{this, "BtnCell"};
    std::function<void(CellDungeon&)> _clickListener;
};
