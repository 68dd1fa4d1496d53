/*
 * Fills one toggle and one label per language, marks the current language on showing, and on a tap
 * saves the new one and clears the running game.
 */
#include "app/options/PopupLanuages.h"

#include "app/options/PopupOption.h"
#include "battle/controller/InGameController.h"
#include "engine/text/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/config/Config.h"
#include "framework/screens/UIHelper.h"
#include "player/store/DeviceRecords.h"

REGISTER_SCREEN(PopupLanuages, "UI/Popup/PopupLanguages");

void PopupLanuages::OnCreate() {
    UIBase::OnCreate();
    for (int index = 0; index < ToggleLanguages.Count(); ++index) {
        const Config::Language language{index};
        // Listens to taps and not to the toggle's value, so SetIsOn in Show cannot start a
        // language change.
        ToggleLanguages[index]->PointerClick().Subscribe(this, [this, language] { ChangeLangauge(language); });
        TextLanguages[index]->SetText(Config::FromLanguage(language));
    }
}

void PopupLanuages::Show() {
    ToggleLanguages[Config::ToInt(UserData<DeviceRecords>().Language)]->SetIsOn(true);
}

void PopupLanuages::ChangeLangauge(Config::Language language) {
    DeviceRecords& player = UserData<DeviceRecords>();
    // Tapping the current language leaves the popup open and the game running.
    if (language == player.Language) return;
    player.SettingAndSaveLanguage(language);
    Hide();
    UIHelper::CloseUI<PopupOption>();
    InGameController::Instance().ClearGame();
}
