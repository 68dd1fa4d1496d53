/*
 * Turns a trouble into a title, an explanation and a remedy, and shows them with the file
 * concerned and a button that quits. The words come from a shipped file first and from the tables
 * second. The popup is opened either directly through Open or by OpenOnDamage, which checks the
 * lists of damaged files and fonts in the late phase of the scene.
 */
#include "app/notices/PopupCannotPlay.h"

#include "engine/core/Assets.h"
#include "engine/core/Value.h"
#include "engine/host/Application.h"
#include "engine/scene/DamagedFiles.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/config/EnumNames.h"
#include "framework/screens/UIHelper.h"

REGISTER_SCREEN(PopupCannotPlay, "UI/Popup/PopupCannotPlay");

namespace {

using Trouble = PopupCannotPlay::Trouble;

/// The start of the keys of its title, what is wrong, and what to do.
std::string_view KeysOf(Trouble trouble) {
    switch (trouble) {
        case Trouble::DamagedLog: return "cannot_play_log";
        case Trouble::DamagedStore: return "cannot_play_store";
        case Trouble::SaveInUse: return "cannot_play_in_use";
        case Trouble::NoServer: return "cannot_play_no_server";
        case Trouble::DamagedGameFile: return "cannot_play_file";
        case Trouble::DamagedFont: return "cannot_play_font";
    }
    // The switch covers all the enumerators; this return serves a value outside them.
    return "cannot_play_no_server";
}

/// The panel's own words, as the game ships them: it may have to speak while the tables cannot be loaded.
constexpr std::string_view kWordsFile = "texts/cannot-play.json";

// The file is read on first use and the outcome is kept. If it cannot be read or is not a map, the
// kept value is empty and later calls do not try again.
const Value& ShippedWords() {
    static const Value words = [] {
        Value read;
        if (!Guarded([&] { read = Value::FromJson(Assets::Read(kWordsFile)); }) || !read.IsMap()) return Value();
        return read;
    }();
    return words;
}

/// In the player's language; from the tables when the shipped file lacks it.
std::string Words(const std::string& key) {
    // The file maps a key to a map of languages. A missing key, a missing language, a value that
    // is not a string and an empty string all lead to the tables: with Korean selected, an entry
    // that has only "en" is passed over.
    const Value* text = ShippedWords().IsMap() ? ShippedWords().Find(key) : nullptr;
    if (text && text->IsMap())
        if (const Value* words = text->Find(Config::ToString(Zun::LocalizeExtention::GetLanguage())))
            if (words->IsString() && !words->AsString().empty()) return words->AsString();
    return Zun::GetString(key);
}

// Joins the two parts into a key: DamagedFont with "title" gives "cannot_play_font_title".
std::string Text(Trouble trouble, std::string_view part) {
    return Words(fmt::format("{}_{}", KeysOf(trouble), part));
}

}  // namespace

Trouble PopupCannotPlay::OfRefusal(std::string_view refusal) {
    if (refusal == "damaged-log") return Trouble::DamagedLog;
    if (refusal == "damaged-store") return Trouble::DamagedStore;
    if (refusal == "folder-in-use") return Trouble::SaveInUse;
    // A refusal that is not recognised, an empty one included, is told as a missing server.
    return Trouble::NoServer;
}

void PopupCannotPlay::Open(Trouble trouble, std::string file) {
    UIHelper::OpenUI<PopupCannotPlay>(
        [trouble, file = std::move(file)](PopupCannotPlay& popup) { popup.Show(trouble, file); });
}

void PopupCannotPlay::OpenOnDamage(Owner owner) {
    // Shared with the subscription, so the flag outlives this function. It makes the popup open
    // once instead of at each late phase after the damage is found.
    auto told = std::make_shared<bool>(false);
    Scene::Current().On(Phase::Late).Subscribe(std::move(owner), [told] {
        if (*told) return;
        const auto& fonts = FontLibrary::Installed().Damaged();
        const auto& files = DamagedFiles::Current().Files();
        if (fonts.empty() && files.empty()) return;
        *told = true;
        // A damaged game file goes before a damaged font, and only the first is named. When there
        // are no files, the check above ensures that a font exists.
        files.empty() ? Open(Trouble::DamagedFont, fonts.front().file) : Open(Trouble::DamagedGameFile, files.front());
    });
}

void PopupCannotPlay::OnCreate() {
    UIBase::OnCreate();
    BtnQuit->OnClick(this, [] { Application::Current().Quit(); });
}

void PopupCannotPlay::Show(Trouble trouble, const std::string& file) {
    TextTitle->SetText(Text(trouble, "title"));
    TextWhat->SetText(Text(trouble, "what"));
    TextFix->SetText(Text(trouble, "fix"));
    TextFile->SetText(file);
    TextFile->SetActive(!file.empty());
    // The label is looked up inside the button, and a layout without one simply keeps the button
    // as it is.
    if (Label* close = BtnQuit->GetNode().GetComponentInChildren<Label>()) close->SetText(Words("cannot_play_close"));
}
