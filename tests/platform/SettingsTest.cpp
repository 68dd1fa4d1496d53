/*
 * Writes small JSON texts to a settings file and checks which addresses Load gives back and which
 * texts make it throw.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"

TEST(Settings, AddressesFollowTheServerUnlessGivenAndMistakesFail) {
    const TemporaryFolder folder;
    const auto load = [file = folder.Path() / "settings.json"](std::string_view text) {
        Files::WriteAtomically(file, text);
        return Settings::Load(file);
    };

    const Settings settings = load(R"({"serverUrl": "http://game.test/", "chatUrl": "http://chat.test"})");
    // No time address was given, so it follows serverUrl, without the slash at its end.
    EXPECT_EQ(settings.TimeServiceUrl(), "http://game.test");
    EXPECT_EQ(settings.ChatUrl(), "http://chat.test");
    // Empty text, an array, a key in the wrong letter case, and a number in place of text.
    for (const char* text : {"", "[]", R"({"serverURL": ""})", R"({"serverUrl": 80})"}) {
        EXPECT_THROW(load(text), std::runtime_error) << text;
    }
}
