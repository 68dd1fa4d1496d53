/*
 * Keeps the player's profiles in a JSON file with a second copy beside it, so that either can
 * replace the other. The constructor loads both, sets unreadable ones aside, reconciles them into
 * `state_` and writes the result back where needed. After that, sign-in, linking and unlinking
 * each edit a copy of `state_` and pass it to `Commit`, which saves it before adopting and
 * announcing it. An empty `currentUid` means that nobody is signed in.
 */
#include "platform/desktop/DesktopAuth.h"

#include <algorithm>

#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"

namespace {

constexpr std::size_t kUidBytes = 16;

// Restores just what `WriteProfiles` stores. `isAnonymous` is not saved, as `CurrentUser` works it
// out from the providers.
AuthUser ReadProfile(const Value& saved) {
    AuthUser profile{.uid = saved["uid"].AsString()};
    for (const Value& provider : saved["providers"].Items()) profile.providerIds.push_back(provider.AsString());
    return profile;
}

Value WriteProfiles(const std::vector<AuthUser>& profiles) {
    Value list = Value::List();
    for (const AuthUser& profile : profiles)
        list.Add({{"uid", profile.uid}, {"providers", Value::ListOf(profile.providerIds)}});
    return list;
}

/// What tells profiles that were changed, by a damage or a hand, from those that were written: a file that is valid
/// JSON can still name an id that leads to nobody's account.
std::string DigestOf(const std::vector<AuthUser>& profiles, const std::string& currentUid) {
    // Saving and loading both build this text from the profiles, so a change to what
    // `WriteProfiles` emits makes existing files with a digest fail their check.
    return Sha256Hex(Value{{"current", currentUid}, {"profiles", WriteProfiles(profiles)}}.ToJson());
}

/// A name beside `file` that no file has yet: one set aside at an earlier start may hold the only trace of an older
/// profile, so it is never written over.
std::filesystem::path SetAsidePath(const std::filesystem::path& file) {
    const std::string first = file.string() + ".damaged";
    std::filesystem::path path = first;
    std::error_code ignored;
    // The names run ".damaged", ".damaged-2", ".damaged-3". With the error code, a failed check
    // counts as a free name and does not throw.
    for (int number = 2; std::filesystem::exists(path, ignored); ++number) path = first + "-" + std::to_string(number);
    return path;
}

}  // namespace

// The pointer leads into `profiles`, so adding a profile can invalidate it. It is null when no
// profile has the current id.
AuthUser* DesktopAuth::State::Current() {
    const auto found = std::ranges::find(profiles, currentUid, &AuthUser::uid);
    return found == profiles.end() ? nullptr : &*found;
}

// Adds a profile under a fresh random id and makes it the current one. The earlier profiles stay
// in the list.
void DesktopAuth::State::EnterNewProfile(std::vector<std::string> providerIds) {
    currentUid = Random::SecureHex(kUidBytes);
    profiles.push_back({.uid = currentUid, .providerIds = std::move(providerIds)});
}

// Adds the profiles whose ids are not here yet. For an id that both have, this state's version
// stays, and so does its `currentUid`.
void DesktopAuth::State::Keep(const State& other) {
    for (const AuthUser& profile : other.profiles)
        if (std::ranges::find(profiles, profile.uid, &AuthUser::uid) == profiles.end()) profiles.push_back(profile);
}

// Compares ids alone: a profile whose providers differ still counts as held.
bool DesktopAuth::State::HoldsAllOf(const State& other) const {
    return std::ranges::all_of(other.profiles, [&](const AuthUser& profile) {
        return std::ranges::find(profiles, profile.uid, &AuthUser::uid) != profiles.end();
    });
}

DesktopAuth::DesktopAuth(std::filesystem::path file) : file_(std::move(file)), copy_(file_.string() + ".good") {
    const Loaded saved = LoadOrSetAside(file_);
    const Loaded copy = LoadOrSetAside(copy_);
    state_ = Reconcile(saved, copy);
    // Both files already hold the result, so there is nothing to write.
    if (saved.state == state_ && copy.state == state_) return;
    // On a first start neither file exists, and none is made until there is something to save.
    // After damage, even an empty state is written.
    if (state_.profiles.empty() && !saved.damaged && !copy.damaged) return;
    // What could not be written now is written with the next change.
    Guarded([&] { Save(state_); });
}

// Has three outcomes: a state, neither state nor damage when there is no file to read, or
// `damaged` when the contents are rejected. `Reconcile` depends on the difference between the last
// two.
DesktopAuth::Loaded DesktopAuth::LoadOrSetAside(const std::filesystem::path& file) {
    try {
        return {.state = Load(file)};
    } catch (const std::runtime_error&) {
        // It may hold the only key to the player's account, so it is kept for repair. The reason might quote an id.
        std::error_code ignored;
        std::filesystem::rename(file, SetAsidePath(file), ignored);
        return {.damaged = true};
    }
}

DesktopAuth::State DesktopAuth::Reconcile(const Loaded& saved, const Loaded& copy) const {
    const auto whatBecame = [](const Loaded& loaded) {
        return loaded.damaged ? "was unreadable and is set aside as .damaged" : "was missing";
    };
    if (saved.state && copy.state) {
        if (*saved.state == *copy.state) return *saved.state;
        // A file with profiles A and B and a copy with B and C give A, B and C, with B as the file
        // has it.
        State both = *saved.state;
        both.Keep(*copy.state);
        Log::Warning(
            "{} differed from its copy {}; the profiles of both are kept, and the file's choice of who is "
            "signed in",
            file_.string(), copy_.string());
        return both;
    }
    if (saved.state) {
        // A copy that is merely missing is no cause for a warning; the constructor writes it anew
        // if there are profiles.
        if (copy.damaged)
            Log::Warning("The copy {} {}; it is written again from {}", copy_.string(), whatBecame(copy),
                         file_.string());
        return *saved.state;
    }
    if (copy.state) {
        Log::Warning("{} {}; the profiles are back from the copy {}", file_.string(), whatBecame(saved),
                     copy_.string());
        return *copy.state;
    }
    // With both files missing and neither damaged, this is a first start, which passes silently.
    if (saved.damaged || copy.damaged)
        Log::Warning("{} {}, and its copy {}; the profiles start again", file_.string(), whatBecame(saved),
                     whatBecame(copy));
    return {};
}

// Gives nothing when there is no text to read, and throws when the text is not valid or does not
// match its digest. `LoadOrSetAside` turns the throw into `damaged`.
std::optional<DesktopAuth::State> DesktopAuth::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return std::nullopt;
    State state;
    const Value saved = Value::FromJson(*text);
    for (const Value& profile : saved["profiles"].Items()) state.profiles.push_back(ReadProfile(profile));
    state.currentUid = saved["current"].AsString();
    // Files written before they had digests are trusted.
    if (const Value* digest = saved.Find("digest");
        digest && digest->AsString() != DigestOf(state.profiles, state.currentUid))
        Fail("The profiles are not as they were written");
    return state;
}

void DesktopAuth::Save(const State& state) const {
    const std::string text = Value{{"current", state.currentUid},
                                   {"profiles", WriteProfiles(state.profiles)},
                                   {"digest", DigestOf(state.profiles, state.currentUid)}}
                                 .ToJson(2);
    // Comes first and outside `Guarded`, so that a failure reaches `Commit`, which then reports it
    // and keeps the old state.
    Files::WriteAtomically(file_, text, Files::Access::OwnerOnly);
    // The file itself is what counts; a copy that cannot be written only leaves the one before it.
    Guarded([&] {
        // The copy is read again before each overwrite. If it holds A and B while the new state
        // has only A, writing would lose B, so the copy stays.
        if (const Loaded copy = LoadOrSetAside(copy_); copy.state && !state.HoldsAllOf(*copy.state))
            return Log::Warning("The copy {} holds a profile that {} lacks, so it is kept as it is", copy_.string(),
                                file_.string());
        Files::WriteAtomically(copy_, text, Files::Access::OwnerOnly);
    });
}

// Saves first, so a failed write leaves `state_` as it was and emits no change. On success the
// listeners of `StateChanged` run before `done`, and both already see the new state.
void DesktopAuth::Commit(State next, const Done& done) {
    try {
        Save(next);
    } catch (const std::runtime_error& error) {
        return done(AuthOutcome::Failed, error.what());
    }
    state_ = std::move(next);
    StateChanged.Emit();
    done(AuthOutcome::Success, "");
}

std::optional<AuthUser> DesktopAuth::CurrentUser() const {
    for (AuthUser profile : state_.profiles) {
        // Set on the loop's own copy. The stored flag stays false, as it is in a freshly loaded
        // profile, so comparisons of states are not upset by it.
        profile.isAnonymous = profile.providerIds.empty();
        if (profile.uid == state_.currentUid) return profile;
    }
    return std::nullopt;
}

// An empty result means that no profile has the provider. `SignIn` and `Link` both check this
// before adding one, which keeps a provider with a single profile.
std::string DesktopAuth::OwnerOf(const std::string& providerId) const {
    for (const AuthUser& profile : state_.profiles) {
        if (std::ranges::count(profile.providerIds, providerId) > 0) return profile.uid;
    }
    return "";
}

void DesktopAuth::SignIn(const Credential& credential, Done done) {
    State next = state_;
    next.currentUid = OwnerOf(credential.providerId);
    // The first sign-in with a provider creates its profile; later ones return to the same id.
    if (next.currentUid.empty()) next.EnterNewProfile({credential.providerId});
    Commit(std::move(next), done);
}

void DesktopAuth::SignInAnonymously(Done done) {
    State next = state_;
    // A guest who signs in as a guest again keeps the same profile. The commit still runs, so
    // `StateChanged` and `done` follow as usual.
    if (const auto user = CurrentUser(); !user || !user->isAnonymous) next.EnterNewProfile({});
    Commit(std::move(next), done);
}

void DesktopAuth::Link(const Credential& credential, Done done) {
    State next = state_;
    if (!next.Current()) return done(AuthOutcome::Failed, "Nobody is signed in");
    // The search includes the current profile, so linking a provider that the player already has
    // fails too.
    if (!OwnerOf(credential.providerId).empty()) return done(AuthOutcome::Failed, "The credential is already in use");
    next.Current()->providerIds.push_back(credential.providerId);
    Commit(std::move(next), done);
}

void DesktopAuth::Unlink(const std::string& providerId, Done done) {
    State next = state_;
    if (!next.Current()) return done(AuthOutcome::Failed, "Nobody is signed in");
    // Taking away the last provider leaves the profile and its id in place, and the player becomes
    // a guest. A provider that was not linked changes nothing, and the call can still succeed.
    std::erase(next.Current()->providerIds, providerId);
    Commit(std::move(next), done);
}

void DesktopAuth::SignOut() {
    // Cleared before the save, unlike the other changes, so the player is signed out for this run
    // even if the write fails.
    state_.currentUid.clear();
    Commit(state_, [](AuthOutcome outcome, const std::string& error) {
        if (outcome != AuthOutcome::Success) Log::Error("Cannot save the sign-out. {}", error);
    });
}

void DesktopSignIn::SignIn(const Request&, std::function<void(const Result&)> done) {
    // No dialog is shown, and `done` runs before this returns. `userId` is the id of the profile
    // that has the provider, or empty before its first sign-in.
    done({.outcome = AuthOutcome::Success,
          .credential = {.providerId = providerId_},
          .userId = auth_->OwnerOf(providerId_)});
}
