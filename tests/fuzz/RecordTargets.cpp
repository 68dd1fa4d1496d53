// The preferences file and the records that the game keeps in it.

#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "framework/config/Config.h"
#include "fuzz/Fuzz.h"
#include "player/local/LocalRecords.h"
#include "player/local/SaveLoadHelper.h"

namespace {

using namespace Game::Model;

/// A saved record must read back as it was written.
template <class Record>
void CheckRecord(std::string_view key) {
    // A record that does not load ends the check, since there is nothing to compare.
    const std::unique_ptr<Record> loaded = SaveLoadHelper::PrefsDataLoad<Record>(key);
    if (!loaded) return;
    SaveLoadHelper::PrefsDataSave(key, *loaded);
    const std::unique_ptr<Record> again = SaveLoadHelper::PrefsDataLoad<Record>(key);
    // The two are compared as values, so a field that ToValue leaves out is not covered.
    if (!again || !(again->ToValue() == loaded->ToValue()))
        FuzzFail("The record \"{}\" reads differently once saved again", key);
}

void FuzzPreferences(std::string_view file) {
    const TemporaryFolder folder;
    Files::WriteAtomically(folder.Path() / "preferences.json", file);
    {
        // This scope ends before the folder is opened again, so the second DataFolder starts from
        // what the first left on disk, not beside it.
        DataFolder data(folder.Path());
        CheckRecord<OptionData>(Config::KEY_PLAYERPREFS_OPTION);
        CheckRecord<PlayOptionData>(Config::KEY_PLAYERPREFS_PLAY_OPTION);
        CheckRecord<PlayUserData>(Config::KEY_PLAYERPREFS_PLAY_USER);
        CheckRecord<DeviceData>(Config::KEY_PLAYERPREFS_DEVICE);
        // The seeds hold 0 under this key, so reading 1 later shows that this write won over the
        // file's own entry.
        data.GetPreferences().SetInt(Config::TRACKING_SAVE_KEY, 1);
    }
    // Whatever the file held, the game's own writes last.
    DataFolder reopened(folder.Path());
    if (reopened.GetPreferences().GetInt(Config::TRACKING_SAVE_KEY) != 1) FuzzFail("A preference was not kept");
}

std::vector<std::string> PreferenceSeeds() {
    OptionData option;
    option.OptionLanguage.Set(Config::Language::th);
    PlayUserData user;
    user.UserTalkingOrder = {{101, 2}, {205, 0}};
    user.LastNoticeVersion.Set(3);
    DeviceData device;
    device.Server.Set(Config::TYPE_SERVER::GlOBAL);
    // Each record is JSON text inside a string of the outer JSON, so its quotes are escaped in the
    // file. The words of the target are escaped in the same way to fit inside such a string.
    const Value saved{{Config::KEY_PLAYERPREFS_OPTION, option.ToValue().ToJson()},
                      {Config::KEY_PLAYERPREFS_PLAY_OPTION, PlayOptionData().ToValue().ToJson()},
                      {Config::KEY_PLAYERPREFS_PLAY_USER, user.ToValue().ToJson()},
                      {Config::KEY_PLAYERPREFS_DEVICE, device.ToValue().ToJson()},
                      {Config::TRACKING_SAVE_KEY, 0},
                      {"PendingPurchases", R"([{"product":"p1","transaction":"t","receipt":"r","payload":""}])"}};
    // The same content goes in twice, indented by two and compact, so mutations start from both
    // layouts.
    return {saved.ToJson(2), saved.ToJson()};
}

}  // namespace

FUZZ_TARGET(saved_records, {.run = FuzzPreferences,
                            .seeds = PreferenceSeeds,
                            .words = {"\\\"Value\\\":", "\\\"HasValue\\\":true", "\\\"UserTalkingOrder\\\":{\\\"",
                                      "\\\"OptionLanguage\\\":", "\\\"Server\\\":", "true", "-1", "\\\""}});
