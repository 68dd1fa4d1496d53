#pragma once

#include "framework/screens/UIBase.h"

class Label;

/// Tells the player why the game cannot go on and what to do about it, over whatever the game got as far as showing.
/// Its one button closes the game, since nothing else would help; nothing on disk has been changed by then.
class PopupCannotPlay : public Zun::UIBase {
public:
    enum class Trouble { DamagedLog, DamagedStore, SaveInUse, NoServer, DamagedGameFile, DamagedFont };

    /// What the local server's refusal means for the player.
    static Trouble OfRefusal(std::string_view refusal);
    static void Open(Trouble trouble, std::string file);
    /// While `owner` lives, a damaged file of the game or a damaged font opens it as soon as one is found.
    static void OpenOnDamage(Owner owner);

    using UIBase::Show;
    /// `file` is the one to put back or mend, shown as it is named on disk; empty when there is none to name.
    void Show(Trouble trouble, const std::string& file);

protected:
    void OnCreate() override;

private:
    Ref<Label> TextTitle{this, "TextTitle"};
    Ref<Label> TextWhat{this, "TextWhat"};
    Ref<Label> TextFix{this, "TextFix"};
    Ref<Label> TextFile{this, "TextFile"};
    Ref<Button> BtnQuit{this, "BtnQuit"};
};
