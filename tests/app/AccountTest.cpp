/*
 * Drives the account flows through the game's screens: naming a player, changing the language,
 * linking and leaving accounts, and opening the links to the terms and the store. The game tests
 * reach a screen, tap or call it, then check which popups show and what LoginManager holds, with
 * FailNext preparing the answers that server calls get. Guests are signed in on LoginManager right
 * after Boot, and the click on PageIntro and SignIn follow. The nonce test at the end needs no
 * game.
 */
#include <gmock/gmock.h>

#include "app/intro/PageIntro.h"
#include "app/options/PopupOption.h"
#include "engine/ui/Button.h"
#include "framework/screens/UIHelper.h"
#include "platform/Auth.h"
#include "platform/PlatformServices.h"
#include "platform/Settings.h"
#include "player/UserDataSystem.h"
#include "support/GameTest.h"

using LOGIN_STATE = LoginManager::LOGIN_STATE;
using LOGIN_TYPE = LoginManager::LOGIN_TYPE;

class AccountTest : public GameTest {
protected:
    void OpenOptions() {
        Open("PopupOption");
        Wait(0.5);
    }

    // Needs the name field on the screen, either from ReachTheNameField or because an earlier
    // submission failed and left the popup open.
    void SubmitNickname() {
        Tap("FieldName");
        Type("Ada");
        Tap("BtnCreate");
        Wait(1);
    }
};

TEST_F(AccountTest, AnAccountWhoseCreationWasNeverAnsweredLoadsAtTheNextTry) {
    ReachTheNameField();
    ExpectError("Network Error");
    // Four failures are enough for the first submission to end with the name popup still open. The
    // second one gets through to the cartoon.
    for (int attempt = 0; attempt < 4; ++attempt) FailNext("CreatUserAccount", "lost-reply");
    SubmitNickname();
    ASSERT_TRUE(IsVisible("PopupGenerateName"));
    SubmitNickname();
    ASSERT_TRUE(IsVisible("PopupCartoon"));
    SignIn();
    EXPECT_EQ(Player().Name.Get(), "Ada");
}

TEST_F(AccountTest, MaintenanceAtTheNicknameDoesNotPlayTheCartoon) {
    ReachTheNameField();
    FailNext("CreatUserAccount", "status 602");
    SubmitNickname();
    EXPECT_TRUE(IsVisible("PopupServerAlert"));
    // The alert replaces the name popup here, whereas a lost reply leaves that popup open for
    // another try.
    EXPECT_FALSE(IsVisible("PopupGenerateName"));
    EXPECT_FALSE(IsVisible("PopupCartoon"));
}

TEST_F(AccountTest, ChangingTheLanguageReloadsTheGameInEach) {
    SignIn();
    // Indexed by the number in the toggle's name. Entries 2 and 3 are the same word, so the title
    // alone does not tell those two languages apart.
    const char* titles[] = {"Settings", "설정", "設定", "設定", "设置", "ตั้งค่า", "Ajustes", "Réglages", "Einstellungen"};
    OpenOptions();
    // 0 comes last, so that each pass after the first picks a language other than the one just
    // loaded.
    for (const int language : {1, 2, 3, 4, 5, 6, 7, 8, 0}) {
        Tap("BtnLanguages");
        Wait(0.5);
        Tap(fmt::format("ToggleLanguage{}", language));
        EXPECT_TRUE(IsVisible("PageIntro"));
        SignIn();
        OpenOptions();
        EXPECT_EQ(TextOf("PopupOption/TextTitle"), titles[language]);
        EXPECT_THAT(NodeQuery::MisfitLabels(Root()), testing::IsEmpty());
    }
}

TEST_F(AccountTest, AGameReloadedInAnotherLanguageStartsWithTheMenuFolded) {
    SignIn();
    Tap("ImgMenuOn");
    Wait(0.5);
    Tap("BtnOption");
    Wait(0.5);
    Tap("BtnLanguages");
    Wait(0.5);
    Tap("ToggleLanguage8");
    SignIn();
    EXPECT_TRUE(IsVisible("ImgMenuOn"));
    // The quest button belongs to the unfolded menu, so its absence shows that the menu opened
    // before the reload did not stay open.
    EXPECT_FALSE(IsVisible("HUDMain/BtnQuest"));
}

TEST_F(AccountTest, LinkingGoogleTakesThePlaceOfTheGamesService) {
    SignIn();
    OpenOptions();
    Tap("PopupOption/BtnGoogle");
    Wait(0.5);
    // ElementsAre allows no other entry, so the provider that was there before must be gone, not
    // just joined by Google.
    EXPECT_THAT(LoginManager::Instance().ListUserProviderId, testing::ElementsAre("google"));
    Tap("BtnLogOut");
    WaitFor("ObjLoginBg");
    Tap("PageIntro/BtnGoogle");
    SignIn();
    // The same name after logging out and coming back through Google shows that the link leads to
    // the same player.
    EXPECT_EQ(Player().Name.Get(), "Tester");
}

TEST_F(AccountTest, AGuestWhoseMoveIsRefusedOrDeclinedStaysSignedIn) {
    Boot();
    LoginManager& login = LoginManager::Instance();
    login.OnSignIn(LOGIN_TYPE::GOOGLE, false, nullptr);
    login.OnSignOut();
    login.OnSignIn(LOGIN_TYPE::GUEST, false, nullptr);
    Find("PageIntro").GetComponent<PageIntro>()->OnClickAccount(PageIntro::BTN_TYPE::TEST);
    SignIn();
    OpenOptions();
    ExpectError("already in use");

    for (const std::string result : {"result 1", "result 7"}) {
        FailNext("UpdateUserAccount", result);
        // The popup is called directly, because a guest's BtnGoogle is not interactable and a tap
        // would not get here.
        UIHelper::GetUI<PopupOption>()->OnClick(PopupOption::TYPE_OPTION::GOOGLE);
        Wait(1);
        // Only this result asks the guest a question, which is declined here. The other is refused
        // outright, and both must leave the guest signed in with no loading page left over.
        if (result == "result 7") Tap("PopupGuestLogin/BtnCancel");
        EXPECT_TRUE(login.IsAnonymous());
        EXPECT_FALSE(IsVisible("PageLoading"));
        EXPECT_FALSE(IsVisible("PageIntro"));
    }
}

TEST_F(AccountTest, AGuestIsToldSoCannotLinkAndIsAskedBeforeLoggingOut) {
    Boot();
    LoginManager::Instance().OnSignIn(LOGIN_TYPE::GUEST, false, nullptr);
    Find("PageIntro").GetComponent<PageIntro>()->OnClickAccount(PageIntro::BTN_TYPE::TEST);
    SignIn();
    OpenOptions();
    EXPECT_TRUE(IsVisible("PopupOption/ObjGuestInfo"));
    EXPECT_FALSE(Find("PopupOption/BtnGoogle").GetComponent<Button>()->Interactable());

    // Cancelling must leave the player in the game, so the same button is pressed again and
    // confirmed to see the logout itself.
    Tap("BtnLogOut");
    Wait(0.5);
    Tap("PopupAlert/BtnCancel");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("PageIntro"));
    Tap("BtnLogOut");
    Wait(0.5);
    Tap("PopupAlert/BtnConfirm");
    WaitFor("ObjLoginBg");
    EXPECT_FALSE(IsVisible("PopupOption"));
}

TEST_F(AccountTest, TheTermsOpenInThePlayersLanguageAndTheUpdateButtonsRestFiveSeconds) {
    Boot();
    for (const Config::Language language : {Config::Language::en, Config::Language::ko}) {
        SetLanguage(language);
        Open("PopupPrivacyPolicy");
        Wait(0.5);
        Tap("BtnTermOfUse");
        Tap("BtnPrivacyPolicy");
    }
    const std::string policy = Settings::Current().PolicyUrl();
    // Two links for each language, terms first. English adds "/en" to the path, while Korean uses
    // the bare path.
    EXPECT_THAT(Links(), testing::ElementsAre(policy + "/policy/rule/en", policy + "/policy/user/en",
                                              policy + "/policy/rule", policy + "/policy/user"));

    Open("PopupUpdateVersion");
    Wait(0.5);
    // The buttons are tapped at 0, 1 and 5.5 seconds. The first taps open their links, those at 1
    // second fall within the rest and open nothing, and those at 5.5 seconds open them again,
    // which makes four links from six taps.
    for (const double rest : {1.0, 4.5, 0.0}) {
        Tap("BtnUpdate");
        Tap("BtnInfo");
        Wait(rest);
    }
    // Skips the four policy links opened above.
    const std::vector<std::string> opened(Links().begin() + 4, Links().end());
    const std::string store = Settings::Current().StoreLink();
    const std::string community = Settings::Current().CommunityLink();
    EXPECT_THAT(opened, testing::ElementsAre(store, community, store, community));
}

/// Gives its answer only when polled, as Apple's sign-in does.
class PolledSignIn : public SignInPlugin {
public:
    void SignIn(const Request& request, std::function<void(const Result&)> done) override {
        hashedNonces.push_back(request.hashedNonce);
        pending = std::move(done);
    }
    void Update() override {
        // Counted even when no request is pending, so that a test can see whether polling has
        // stopped.
        ++polls;
        // `pending` is emptied before the callback runs, so each request is answered once and a
        // request made from within the callback is not wiped out.
        if (const auto done = std::exchange(pending, nullptr)) done(next);
    }

    Result next;
    std::function<void(const Result&)> pending;
    std::vector<std::string> hashedNonces;
    int polls = 0;
};

TEST_F(AccountTest, AppleIsPolledUntilItAnswersAndAnyRefusalOfItsIsAFailure) {
    const auto apple = std::make_shared<PolledSignIn>();
    PlatformServices::Current().appleSignIn = apple;
    Boot();
    LoginManager& login = LoginManager::Instance();
    std::vector<LOGIN_STATE> states;
    const auto signIn = [&](const SignInPlugin::Result& answer) {
        // The answer must be in place before OnSignIn, since a later poll hands over whatever
        // `next` holds then.
        apple->next = answer;
        login.OnSignIn(LOGIN_TYPE::APPLE, false, [&](LOGIN_STATE state) { states.push_back(state); });
        Wait(1);
    };
    ExpectError("encountered an error");
    signIn({.outcome = AuthOutcome::Cancelled});
    signIn({.outcome = AuthOutcome::Success, .credential = {.idToken = "token"}, .userId = "apple-player"});

    const int polls = apple->polls;
    Wait(2);
    // Two more seconds without a poll show that polling ends with the answer.
    EXPECT_EQ(apple->polls, polls);
    EXPECT_THAT(states, testing::ElementsAre(LOGIN_STATE::FAIL, LOGIN_STATE::SUCCESS));
    EXPECT_THAT(login.ListUserProviderId, testing::ElementsAre(Settings::Current().appleProviderId));
    EXPECT_EQ(login.LastConnectedUID, "apple-player");
    // A SHA-256 hash is 32 bytes, hence 64 hex digits. The two attempts must not share a nonce.
    EXPECT_THAT(apple->hashedNonces, testing::Each(testing::MatchesRegex("[0-9a-f]{64}")));
    EXPECT_NE(apple->hashedNonces.at(0), apple->hashedNonces.at(1));
}

TEST(LoginNonce, UsesItsAlphabetAndSha256) {
    // The alphabet has 64 characters: 3 signs, 10 digits, 26 small letters and 25 capitals, as W
    // is not among them. A length of 500 makes a stray character likely to show.
    EXPECT_THAT(LoginManager::GenerateRandomString(500), testing::MatchesRegex("[-._0-9A-VX-Za-z]{500}"));
    // The standard's own example for "abc", which also fixes the output as lower-case hex.
    EXPECT_EQ(LoginManager::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
