/*
 * Shows the advancement option of one tier and asks the server to change its lock. DrawInfo copies
 * the player's option into OptionData, and both the drawing here and the dice count in
 * PopupTierBuff read that copy. A change of lock therefore goes from the toggle to the server,
 * back into DrawInfo, and only then to the callback.
 */
#include "screens/features/tier/CellTierBuff.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "screens/features/tier/TierLook.h"
#include "server/requests/SkillRequests.h"

REGISTER_COMPONENT(CellTierBuff);

void CellTierBuff::OnCreate() {
    TabLock->Changed().Subscribe(this, [this] { OnTab(); });
}

void CellTierBuff::DrawInfo(Config::TIER_ADVANCEMENT tier) {
    const PlayerBuild& user = UserData<PlayerBuild>();
    const bool isWon = tier <= user.AdvancementTier;
    // The tier and OptionData are both set before DrawText, which reads them from the members.
    _tier = tier;
    // The player's option is dereferenced only for a tier that has been won; any other tier gets a
    // default one.
    OptionData = isWon ? *user.GetUserAdvancementOption(tier) : AdvancementOption{};

    DrawText(isWon);
    ImgIconTier->SetActive(isWon);
    ImgIconTier->SetSprite(TierLook::Icon(tier));
    ImgBgLock->SetActive(OptionData.IsLock);
    ImgBgUnLock->SetActive(!OptionData.IsLock);
    ImgLock->SetActive(OptionData.IsLock);
    // The open padlock also needs a won tier, so a row that cannot be locked yet does not offer
    // it.
    ImgUnLock->SetActive(isWon && !OptionData.IsLock);
    TabLock->SetInteractable(isWon);
}

void CellTierBuff::DrawText(bool isWon) {
    if (!isWon) {
        TextBuff->SetColor(Config::GetColor("Default_Gray"));
        TextBuff->SetText(Format(Zun::GetString("common_adva_not_open"), TierLook::Name(_tier)));
    } else if (OptionData.BuffIdx == Config::TYPE_BUFF::NONE) {
        TextBuff->SetColor(Color::White());
        TextBuff->SetText(Zun::GetString("common_adva_option_ok"));
    } else {
        TextBuff->SetColor(Config::GetColor(Format("Option_Tier_{0}", OptionData.BuffTier)));
        TextBuff->SetText(TierLook::OptionName(OptionData.BuffIdx) + " : " +
                          UtilityUI::AddPercent(OptionData.BuffIdx, OptionData.BuffValue));
    }
}

void CellTierBuff::OnTab() {
    // The request carries the tier but not the toggle's state. The lock pictures change when the
    // reply redraws the row.
    Server<SkillRequests>().SendUpdateAdvancementOptionLock(_tier,
                                                            ReplyCallback::Waiting(this, [this] { CallbackLock(); }));
}

void CellTierBuff::CallbackLock() {
    // The redraw refreshes OptionData, so it must precede the callback, which counts the dice from
    // it.
    DrawInfo(_tier);
    if (_callback) _callback();
}
