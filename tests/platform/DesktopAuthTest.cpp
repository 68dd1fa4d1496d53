/*
 * Checks that player profiles outlive damage, loss and interrupted writes of their file, with the
 * help of a copy kept beside it. The tests bring the two files into some state, open a DesktopAuth
 * on them, and look at the user, the logged lines and the bytes on disk. A DesktopAuth is usually
 * dropped before the next one opens, so what the next one knows must come from the files.
 */
#include "platform/desktop/DesktopAuth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "support/ErrorWatch.h"

namespace {

using testing::HasSubstr;

void ExpectSuccess(AuthOutcome outcome, const std::string& error) {
    EXPECT_EQ(outcome, AuthOutcome::Success) << error;
}

// Serves both to create an account and to ask whose it is: while the profiles can be read, a
// second call on the same file gives the same uid. The sign-in must finish before the call
// returns, because the next line reads the user, and value() throws if there is none.
std::string AnonymousUid(const std::filesystem::path& file) {
    DesktopAuth auth(file);
    auth.SignInAnonymously(ExpectSuccess);
    return auth.CurrentUser().value().uid;
}

// For profiles.json this is profiles.json.good, in the same folder.
std::string CopyOf(const std::filesystem::path& file) {
    return file.string() + ".good";
}

std::string SetAside(const std::filesystem::path& file) {
    return file.string() + ".damaged";
}

/// What every file that was set aside in place of `file` holds.
std::vector<std::string> SetAsideContents(const std::filesystem::path& file) {
    std::vector<std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        // Matches by prefix, because files set aside later need names of their own. What was set
        // aside for the copy starts with profiles.json.good and so is not counted here.
        if (entry.path().filename().string().starts_with(std::filesystem::path(SetAside(file)).filename().string()))
            contents.push_back(Files::Read(entry.path()).value());
    }
    return contents;
}

TEST(DesktopAuthTest, ADamagedFileGivesBackTheProfilesOfItsCopy) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "profiles.json";
    const std::string uid = AnonymousUid(file);
    const std::string intact = Files::Read(file).value();
    // Still valid JSON, but the id leads to nobody's account.
    std::string otherIdentity = intact;
    // Ends once the uid is nowhere left in the text. The replacement has the same length, so
    // nothing but the identity changes.
    for (std::size_t at; (at = otherIdentity.find(uid)) != std::string::npos;)
        otherIdentity.replace(at, uid.size(), std::string(uid.size(), 'a'));

    // Half a file, an empty one, bytes that are no text, and a changed identity. The explicit
    // length of 3 matters: without it the string would end at its leading null byte and repeat the
    // empty case.
    const std::vector<std::string> damages{intact.substr(0, intact.size() / 2), std::string(),
                                           std::string("\0\xff{", 3), otherIdentity};
    for (const std::string& damage : damages) {
        // A new watch for each damage, so that a line logged for an earlier one cannot satisfy the
        // check.
        ErrorWatch log;
        Files::WriteAtomically(file, damage);
        EXPECT_EQ(AnonymousUid(file), uid) << "the player would be sent to a new account";
        EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("the profiles are back from the copy")));
        EXPECT_THAT(SetAsideContents(file), testing::Contains(damage)) << "it is kept for repair";
        // The file itself must be whole again, not just the profiles in memory; the next round
        // also starts from this state.
        EXPECT_EQ(Files::Read(file), intact);
    }
    // A file set aside earlier may be the only trace of an older profile, so a later damage is kept beside it.
    EXPECT_THAT(SetAsideContents(file), testing::UnorderedElementsAreArray(damages));
}

TEST(DesktopAuthTest, AMissingFileComesBackFromItsCopy) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "profiles.json";
    // This sign-in also leaves the copy that the test relies on after the file is removed.
    const std::string uid = AnonymousUid(file);
    const std::string intact = Files::Read(file).value();
    std::filesystem::remove(file);

    ErrorWatch log;
    EXPECT_EQ(AnonymousUid(file), uid) << "the player would be sent to a new account";
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("was missing; the profiles are back from the copy")));
    EXPECT_EQ(Files::Read(file), intact);
}

TEST(DesktopAuthTest, AFileThatDiffersFromItsCopyLosesNoProfileOfEither) {
    const TemporaryFolder folder;
    const TemporaryFolder elsewhere;
    const std::filesystem::path file = folder.Path() / "profiles.json";
    // Kept outside the block, which closes the DesktopAuth before its file is replaced.
    std::string linked;
    {
        DesktopAuth auth(file);
        auth.SignIn({.providerId = "google"}, ExpectSuccess);
        linked = auth.CurrentUser().value().uid;
    }
    const std::string guest = AnonymousUid(elsewhere.Path() / "profiles.json");
    // Now the file knows just the guest, while the copy still knows just the linked player.
    Files::WriteAtomically(file, Files::Read(elsewhere.Path() / "profiles.json").value());

    ErrorWatch log;
    const DesktopAuth auth(file);
    // Who is signed in comes from the file; the owner of the google link can come only from the
    // copy.
    EXPECT_EQ(auth.CurrentUser().value().uid, guest);
    EXPECT_EQ(auth.OwnerOf("google"), linked) << "the linked player would be sent to a new account";
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("the profiles of both are kept")));
    // After the merge both files hold the same bytes, so the next start finds no difference.
    EXPECT_EQ(Files::Read(file), Files::Read(CopyOf(file)));
}

TEST(DesktopAuthTest, ASignOutThatItsCopyMissedHolds) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "profiles.json";
    std::string linked;
    {
        DesktopAuth auth(file);
        auth.SignIn({.providerId = "google"}, ExpectSuccess);
        linked = auth.CurrentUser().value().uid;
    }
    // Taken before the sign-out, to put the copy back to that state afterwards.
    const std::string signedIn = Files::Read(file).value();
    // The temporary is gone at the end of this statement, so its writes cannot land after the copy
    // is put back.
    DesktopAuth(file).SignOut();
    // A kill between the two writes leaves the copy as it was before the sign-out.
    Files::WriteAtomically(CopyOf(file), signedIn);

    const DesktopAuth auth(file);
    // The file wins over the copy on who is signed in, or the older copy would undo the sign-out.
    EXPECT_FALSE(auth.CurrentUser()) << "the player who signed out is signed in again";
    // Signing out keeps the link, so the same google account still leads to the same profile.
    EXPECT_EQ(auth.OwnerOf("google"), linked);
}

TEST(DesktopAuthTest, ANewProfileNeverWritesOverTheOnlyTraceOfAnOlderOne) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "profiles.json";
    const std::string uid = AnonymousUid(file);
    const std::string intact = Files::Read(file).value();

    // Both damaged: nothing can be read, so a new player starts, but both are kept for repair.
    Files::WriteAtomically(file, "{");
    // Without its first character the text is no longer valid JSON, so the copy cannot help
    // either.
    Files::WriteAtomically(CopyOf(file), intact.substr(1));
    {
        ErrorWatch log;
        EXPECT_NE(AnonymousUid(file), uid);
        EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("the profiles start again")));
        EXPECT_EQ(Files::Read(SetAside(file)), "{");
        EXPECT_EQ(Files::Read(SetAside(CopyOf(file))), intact.substr(1));
    }

    // A copy put back while the game runs is not written over by profiles that lack its own.
    DesktopAuth auth(file);
    // Replaced after the constructor has read the files, so the sign-in below is the first step
    // that can notice it.
    Files::WriteAtomically(CopyOf(file), intact);
    ErrorWatch log;
    auth.SignIn({.providerId = "google"}, ExpectSuccess);
    EXPECT_EQ(Files::Read(CopyOf(file)), intact);
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("so it is kept as it is")));
    // The copy holds just the old anonymous profile, so this owner must have been written to the
    // file.
    EXPECT_EQ(DesktopAuth(file).OwnerOf("google"), auth.CurrentUser().value().uid);
}

TEST(DesktopAuthTest, ANewPlayerGetsANewProfileAndWritesNothingBeforeSigningIn) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "profiles.json";
    {
        ErrorWatch log;
        const DesktopAuth auth(file);
        EXPECT_FALSE(auth.CurrentUser());
        // Finding neither file is a normal first start and logs nothing.
        EXPECT_THAT(log.Lines(), testing::IsEmpty());
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    const std::string uid = AnonymousUid(file);
    EXPECT_EQ(AnonymousUid(file), uid);
    EXPECT_EQ(Files::Read(file), Files::Read(CopyOf(file)));
}

}  // namespace
