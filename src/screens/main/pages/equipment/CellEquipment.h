/*
 * Declares a cell that its owner fills through DrawInfo and then adjusts with the Show switches.
 * DrawInfo sets the mounted mark itself, so a ShowMount that is meant to differ must follow it.
 * The other switches survive a redraw.
 */
#pragma once

#include "engine/scene/Component.h"
#include "tables/rows/ItemTables.h"

class Button;
class Image;
class Label;
class Slider;

/// A piece of equipment, owned or not, with its level and its copies towards the next evolution.
class CellEquipment : public Component {
public:
    void DrawInfo(const Zun::EquipmentData& data);
    /// Draws the same piece again.
    void DrawInfo();

    void ShowMount(bool isShow) { TextMounting->SetActive(isShow); }
    void ShowGradeBg(bool isShow);
    void ShowIcon(bool isShow);
    void ShowTextLevel(bool isShow);
    void ShowRedDot(bool isShow) { ImgRedDot->SetActive(isShow); }
    // Just keeps the flag for the owner to read; the drawing does not depend on it.
    void UsableCard(bool isUsable) { IsUsableEquip = isUsable; }
    void EnableBtn(bool isEnabled);
    void SetCallback(std::function<void(CellEquipment&)> listener) { _clickListener = std::move(listener); }
    Button& GetButton() const;

    bool IsUsableEquip = false;
    // The row last drawn. The DrawInfo without arguments works from it, so the other one must have
    // run first.
    Zun::EquipmentData InfoEquipmentData;

protected:
    void OnCreate() override;

private:
    void DrawCopies(int held);

    Ref<Image> ImgGradeBg{this, "ImgGradeBg"};
    Ref<Image> ImgIcon{this, "ImgIcon"};
    Ref<Label> TextLevel{this, "TextLevel"};
    Ref<Node> TextMounting{this, "TextMounting"};
    Ref<Label> TextGrade{this, "TextGrade"};
    Ref<Image> ImgGrade{this, "ImgGrade"};
    Ref<Node> ImgRedDot{this, "ImgRedDot"};
    Ref<Slider> BarCount{this, "BarCount"};
    Ref<Label> TextCount{this, "TextCount"};
    std::function<void(CellEquipment&)> _clickListener;
};
