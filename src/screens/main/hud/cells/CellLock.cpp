/*
 * Keeps a skill slot locked until the player's level reaches the one in the Define table. DrawInfo
 * reads that level, sets the lock and starts the watch; OnLevelChanged opens the slot. Whether it
 * is locked is kept nowhere but in the lock image's active state.
 */
#include "screens/main/hud/cells/CellLock.h"

#include "engine/core/Format.h"
#include "engine/ui/Control.h"
#include "framework/LocalizeExtention.h"
#include "framework/screens/UIHelper.h"
#include "player/badges/RedDotSystem.h"
#include "player/store/PlayerGrowth.h"
#include "tables/rows/Define.h"

REGISTER_COMPONENT(CellLock);

void CellLock::OnStart() {
    ImgClickArea->PointerDown().Subscribe(this, [this] { OnClick(_lockType); });
}

void CellLock::DrawInfo(TYPE_LOCK type, int idx) {
    _lockType = type;
    if (type == TYPE_LOCK::NONE) return;

    const auto& level = UserData<PlayerGrowth>().Level;
    _skillOpenLv = Zun::Define::Int(Format("m_character_skill{0}_open_level", idx));
    // The opening level itself counts as open: if it is 30, level 29 is locked and level 30 is
    // not.
    ShowLock(level.Get() < _skillOpenLv);

    // The level of an account that signs in later must announce nothing, so the watch ends with this game.
    levelWatch_.Dispose();
    levelWatch_ = level.Changed().Subscribe(GameRoot::Instance().Session(),
                                            WhileAlive(this, [this](int reached) { OnLevelChanged(reached); }));
}

void CellLock::OnLevelChanged(int level) {
    // Once the lock is off, later levels stop here, so the toast comes only once.
    if (level < _skillOpenLv || !IsLocked()) return;
    UIHelper::ToastKey("str_m_character_skill_open");
    ShowLock(false);
    RedDotSystem::Instance().OnDraw(RedDotSystem::TYPE_DRAW::DRAW_CHARACTER);
}

void CellLock::ShowLock(bool show) {
    ImgLock->SetActive(show);
    ImgLockChain->SetActive(show);
    // The area takes presses only while the lock shows, so an open slot gives no toast.
    ImgClickArea->SetHittable(show);
}

bool CellLock::IsLocked() const {
    return ImgLock->ActiveSelf();
}

void CellLock::OnClick(TYPE_LOCK type) {
    if (type == TYPE_LOCK::CHARACTER_SKILL_SLOT_LOCK)
        UIHelper::Toast(Format(Zun::GetString("str_m_character_skill_open_level"), _skillOpenLv));
    if (_callback) _callback(*this);
}
