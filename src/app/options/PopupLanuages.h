#pragma once

#include "framework/config/SettingEnums.h"
#include "framework/screens/UIBase.h"

class Label;
class Toggle;

/// Lists the languages. Choosing another reloads the game from the title page, so that every text is drawn again.
class PopupLanuages : public Zun::UIBase {
public:
    void Show() override;
    void ChangeLangauge(Config::Language language);

protected:
    void OnCreate() override;

private:
    /// In the order of `Config::Language`.
    RefList<Toggle> ToggleLanguages{this, "ToggleLanguage"};
    RefList<Label> TextLanguages{this, "TextLanguage"};
};
