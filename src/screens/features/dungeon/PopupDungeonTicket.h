#pragma once

#include <map>

#include "engine/reactive/ReactiveProperty.h"
#include "framework/config/Config.h"
#include "framework/screens/UIBase.h"

class Image;
class Label;
class Slider;

/// Spends tickets on one stage: one to play it, or, once it has been cleared, several to sweep it.
class PopupDungeonTicket : public Zun::UIBase {
public:
    using UIBase::Show;
    /// `isSkip` says that the stage has been cleared before.
    void Show(Config::TYPE_DUNGEON type, int floor, int stage, bool isSkip, bool isAD);
    void Hide() override;
    void DrawInfo();
    void ResetTicket() { _ticket = IsSkip() && MaxTicket() == 0 ? 0 : 1; }

    bool IsSkip() const { return _isClear; }
    /// The most that one sweep can spend.
    int MaxTicket() const;

    /// The tickets chosen.
    ReactiveProperty<int> Ticket;

protected:
    void OnCreate() override;

private:
    void DrawSelection(int ticket);
    void OnSlide(float value);
    void Play();
    void Sweep();
    /// The kills of the bonus monster that the sweep earns.
    std::map<int, int> RollBonusKills() const;
    void SendSweep(const std::map<int, int>& bonusKills);
    void OnSweepConfirmed();

    Ref<Image> ImgTicket{this, "ImgTicket"};
    Ref<Label> TextTicket{this, "TextTicket"};
    Ref<Node> ObjMiddleTicketCount{this, "ObjMiddleTicketCount"};
    Ref<Node> ObjBottomTicketCount{this, "ObjBottomTicketCount"};
    Ref<Label> TextTicketSkipCount{this, "TextTicketSkipCount"};
    Ref<Slider> BarTicket{this, "BarTicket"};
    Ref<Button> BtnTicketIncrease{this, "BtnTicketIncrease"};
    Ref<Button> BtnTicketDecrease{this, "BtnTicketDecrease"};
    Ref<Button> BtnTicketMax{this, "BtnTicketMax"};
    Ref<Button> BtnConfirmBattle{this, "BtnConfirmBattle"};
    Ref<Button> BtnConfirmSkip{this, "BtnConfirmSkip"};
    Ref<Image> ImgTicketSkip{this, "ImgTicketSkip"};
    Ref<Label> TextTicketSkip{this, "TextTicketSkip"};
    Ref<Node> ObjMiddleDungeonStand{this, "ObjMiddleDungeonStand"};
    Ref<Node> ObjBottomDungeonStand{this, "ObjBottomDungeonStand"};
    Ref<Button> BtnConfirm{this, "BtnConfirm"};
    Config::TYPE_DUNGEON _type = Config::TYPE_DUNGEON::NONE;
    int _floor = 0;
    int _stage = 0;
    int _ticket = 0;
    bool _isClear = false;
    bool _isAD = false;
    /// The season in which the screen was shown.
    int _seasonIdx = 0;
};
