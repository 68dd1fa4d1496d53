/*
 * Creates, signs in, moves and deletes accounts, and notes tutorial progress. An account is looked
 * up by user ID and region together, so one user ID can have an account in each region. Creation
 * stores the account with its starter kit, and sign-in then issues the token that the client
 * receives. RequireAccount hands out a loaded account, and its callers write their changes to the
 * store themselves.
 */
#include <cstring>

#include "backend/rules/Inventory.h"
#include "backend/rules/Pace.h"
#include "backend/rules/Tuning.h"
#include "backend/rules/account/BlockList.h"
#include "backend/rules/account/Presence.h"
#include "backend/rules/battle/Rivals.h"
#include "backend/store/Store.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "framework/config/ChatProtocol.h"
#include "tables/ProfanityHelper.h"
#include "tables/rows/Define.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/QuestTables.h"

namespace Backend {
namespace {

// CheckName counts UTF-16 units, so a character beyond U+FFFF takes two of the ten.
constexpr int kMaxNameLength = 10;

int ReadRegion(const Call& call) {
    return call.params.Int("Server", ToInt(Config::TYPE_SERVER::KR), ToInt(Config::TYPE_SERVER::GlOBAL));
}

const std::string& ReadUserId(const Call& call, std::string_view key) {
    const std::string& userId = call.params.Text(key);
    Require(!userId.empty(), Result::FAILE);
    return userId;
}

Account RequireAccount(Call& call) {
    auto account = call.store.FindByUser(ReadUserId(call, "UserID"), ReadRegion(call));
    Require(account.has_value(), Result::EMPTY_ACCOUNT);
    return std::move(*account);
}

/// A positive 32-bit number, which is what the game can carry.
int NewToken() {
    std::uint32_t bits = 0;
    std::memcpy(&bits, Random::SecureBytes(sizeof bits).data(), sizeof bits);
    // The remainder lies between 0 and 2,147,483,646, so adding 1 neither overflows nor gives 0:
    // the largest bits, 4,294,967,295, leave 1 and make 2.
    return static_cast<int>(bits % std::numeric_limits<int>::max()) + 1;
}

/// ASCII punctuation is left out, so that no name can pass for markup or for the chat's "[SYSTEM]" and "[BLOCK]".
/// Characters that show nothing are left out too, so that no name looks like another, runs backwards or is blank.
bool IsAllowedInName(char32_t character) {
    constexpr char32_t kFirstPrintableBeyondAscii = 0xA1;
    if (character >= kFirstPrintableBeyondAscii)
        return !Unicode::IsWhiteSpace(character) && !Unicode::IsHiddenOrUnassigned(character);
    // Only characters below 0xA1 get here, which keeps std::isalnum within the unsigned char range
    // that it requires.
    return std::isalnum(static_cast<int>(character)) ||
           std::u32string_view(U" _-").find(character) != std::string::npos;
}

/// A name must show a letter or a digit, and may mix scripts only as people write them, so that no name passes for
/// another by borrowing the look-alike letters of another alphabet.
bool HasAllowedCharacters(const std::string& name) {
    const std::u32string characters = Unicode::Decode(name);
    return std::ranges::all_of(characters, IsAllowedInName) &&
           std::ranges::any_of(characters, Unicode::IsVisibleLetterOrDigit) && Unicode::IsUsualMixOfScripts(name) &&
           !ChatProtocol::IsReservedSender(name);
}

void CheckName(Call& call, const std::string& name, int region) {
    // The order settles which result the client sees: a name both too long and profane gets
    // LACK_NAME_LEN. The store is searched last, once the name has passed the rest.
    Require(!name.empty() && Unicode::Utf16Length(name) <= kMaxNameLength, Result::LACK_NAME_LEN);
    Require(HasAllowedCharacters(name), Result::SPECIAL_CHARACTERS);
    Require(!GorvaneHelpers::ProfanityHelper::IsContainProfanity(name), Result::PROFANITY);
    Require(!IsRivalName(name) && !call.store.FindByName(name, region), Result::DUPLICATION_NAME);
}

void GiveStarterKit(Call& call) {
    Build& build = call.account.build;
    // Set directly and not through Give, which would also make offers for the hero and count a
    // CHARACTER_ACQUIRE task.
    build.heroes[Config::MAIN_CHARACTER_IDX] = {};
    for (const Zun::EquipmentData& row : GetTable<Zun::Equipment>().DataList()) {
        if (row.order != 1) continue;
        Give(call, {{TYPE_ITEM::EQUIPMENT, row.idx, 1}});
        // Equipment types count from 1 and worn slots from 0; at throws when a type has no slot.
        build.worn.at(row.type - 1) = row.idx;
    }
    Give(call, {Goods(TYPE_GOODS::GOLD, Tuning::kStartingGold), Goods(TYPE_GOODS::RUBY, Tuning::kStartingRubies),
                Item(Zun::Define::Int("giftbox_min_item_idx"), 1)});
}

void CreateAccount(Call& call) {
    Account& account = call.account;
    account.userId = ReadUserId(call, "UserID");
    account.region = ReadRegion(call);
    // Trimmed before the checks, so the name that is checked is the one that is stored.
    account.name = Strings::Trim(call.params.Text("Name"));
    Require(!call.store.FindByUser(account.userId, account.region), Result::ALREADY_ACCOUNT);
    CheckName(call, account.name, account.region);

    // Taken after the other checks, so that a refused name or a repeated user ID uses up none of
    // the pace for new accounts.
    Require(call.newAccounts.Take(), Result::FAILE);

    account.token = NewToken();
    account.presence.lastSeen = call.now;
    // Fills call.account, so it must precede Insert for the kit to be stored.
    GiveStarterKit(call);
    call.store.Insert(account);
}

void SignIn(Call& call) {
    // A reference to call.account and not a second copy, so what NoteSignIn changes there is what
    // Save writes and the reply shows.
    Account& account = call.account = RequireAccount(call);
    // The old token moves to formerToken as the new one takes its place. Only one is kept: tokens
    // A, then B, then C leave B as the former and drop A.
    account.formerToken = std::exchange(account.token, NewToken());
    NoteSignIn(call);
    call.store.Save(account);

    const StageProgress& stages = account.stages;
    call.reply.Merge({{"Token", account.token},
                      {"UserIDX", account.id},
                      {"Server", account.region},
                      {"Name", account.name},
                      {"Chater", stages.current.chapter},
                      {"Stage", stages.current.stage},
                      {"HighestChater", stages.highest.chapter},
                      {"HighestStage", stages.highest.stage},
                      {"Gold", ValueOr(account.goods, TYPE_GOODS::GOLD)},
                      {"Ruby", ValueOr(account.goods, TYPE_GOODS::RUBY)},
                      {"Sapphire", ValueOr(account.goods, TYPE_GOODS::SAPPHIRE)},
                      {"Mileage", ValueOr(account.goods, TYPE_GOODS::MILEAGE)},
                      {"CombatPower", account.build.power},
                      {"AttendanceCount", account.presence.attendance},
                      {"Tutorial", {{"Index", account.tutorial}, {"Sequence", account.tutorialStep}}},
                      {"ChatBanList", DescribeBlockList(account)}});
}

void MoveAccount(Call& call) {
    Account account = RequireAccount(call);
    const std::string& newUserId = ReadUserId(call, "NewUserID");
    // Linking a provider to a guest may leave the identity as it was.
    Require(newUserId == account.userId || !call.store.FindByUser(newUserId, account.region), Result::ALREADY_ACCOUNT);
    account.userId = newUserId;
    call.store.Save(account);
}

void DeleteAccount(Call& call) {
    call.store.Delete(RequireAccount(call).id);
}

void UpdateTutorial(Call& call) {
    // Written before the check below, which relies on a Refusal discarding the request's changes.
    // Index and sequence are looked up as one key, so each being valid in some row is not enough.
    call.account.tutorial = call.params.Int("Index");
    call.account.tutorialStep = call.params.Int("Sequence");
    Require(GetTable<Zun::Tutorial>().Find({call.account.tutorial, call.account.tutorialStep}), Result::FAILE);
}

// The first four find or make their account from the parameters, while UpdateTutorial works on the
// account that the call already holds.
const Endpoint kSignIn(Api::Named("GetUserAccountData"), SignIn, Endpoint::Access::Anyone);
const Endpoint kCreateAccount(Api::Named("CreatUserAccount"), CreateAccount, Endpoint::Access::Anyone);
const Endpoint kMoveAccount(Api::Named("UpdateUserAccount"), MoveAccount, Endpoint::Access::Anyone);
const Endpoint kDeleteAccount(Api::Named("DeleteUserAccount"), DeleteAccount, Endpoint::Access::Anyone);
const Endpoint kUpdateTutorial(Api::Named("UpdateTutorial"), UpdateTutorial);

}  // namespace
}  // namespace Backend
