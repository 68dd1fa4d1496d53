#include "platform/desktop/DesktopAuth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "support/ErrorWatch.h"

namespace {

using testing::HasSubstr;

std::string AnonymousUid(const std::filesystem::path& file) {
    DesktopAuth auth(file);
    auth.SignInAnonymously([](AuthOutcome outcome, const std::string&) { ASSERT_EQ(outcome, AuthOutcome::Success); });
    return auth.CurrentUser().value().uid;
}

TEST(DesktopAuthTest, ADamagedFileGivesBackTheProfilesOfItsCopy) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "profiles.json";
    const std::string uid = AnonymousUid(file);
    const std::string intact = Files::Read(file).value();

    for (const std::string& damage : {intact.substr(0, intact.size() / 2), std::string(), std::string("\0\xff{", 3)}) {
        ErrorWatch log;
        Files::WriteAtomically(file, damage);
        EXPECT_EQ(AnonymousUid(file), uid) << "the player would be sent to a new account";
        EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("the profiles are back from the copy")));
        EXPECT_EQ(Files::Read(file.string() + ".damaged"), damage) << "it is kept for repair";
        EXPECT_EQ(Files::Read(file), intact);
    }
}

}  // namespace
