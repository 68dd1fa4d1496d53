#include "platform/desktop/DesktopAuth.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"

namespace {

constexpr std::size_t kUidBytes = 16;

AuthUser ReadProfile(const Value& saved) {
    AuthUser profile{.uid = saved["uid"].AsString()};
    for (const Value& provider : saved["providers"].Items()) profile.providerIds.push_back(provider.AsString());
    return profile;
}

}  // namespace

AuthUser* DesktopAuth::State::Current() {
    const auto found = std::ranges::find(profiles, currentUid, &AuthUser::uid);
    return found == profiles.end() ? nullptr : &*found;
}

void DesktopAuth::State::EnterNewProfile(std::vector<std::string> providerIds) {
    currentUid = Random::SecureHex(kUidBytes);
    profiles.push_back({.uid = currentUid, .providerIds = std::move(providerIds)});
}

DesktopAuth::DesktopAuth(std::filesystem::path file) : file_(std::move(file)), copy_(file_.string() + ".good") {
    try {
        state_ = Load(file_);
        return;
    } catch (const std::runtime_error&) {
        // It holds the only key to the player's account, so it is kept for repair. The reason might quote an id.
        std::error_code ignored;
        std::filesystem::rename(file_, file_.string() + ".damaged", ignored);
    }
    try {
        state_ = Load(copy_);
        Save(state_);
        Log::Warning("{} was unreadable and is set aside; the profiles are back from the copy {}", file_.string(),
                     copy_.string());
    } catch (const std::runtime_error&) {
        state_ = {};
        Log::Warning("{} was unreadable and is set aside, and it has no good copy; the profiles start again",
                     file_.string());
    }
}

DesktopAuth::State DesktopAuth::Load(const std::filesystem::path& file) {
    State state;
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return state;
    const Value saved = Value::FromJson(*text);
    for (const Value& profile : saved["profiles"].Items()) state.profiles.push_back(ReadProfile(profile));
    state.currentUid = saved["current"].AsString();
    return state;
}

void DesktopAuth::Save(const State& state) const {
    Value profiles = Value::List();
    for (const AuthUser& profile : state.profiles)
        profiles.Add({{"uid", profile.uid}, {"providers", Value::ListOf(profile.providerIds)}});
    const std::string text = Value{{"current", state.currentUid}, {"profiles", profiles}}.ToJson(2);
    Files::WriteAtomically(file_, text, Files::Access::OwnerOnly);
    // The file itself is what counts; a copy that cannot be written only leaves the one before it.
    Guarded([&] { Files::WriteAtomically(copy_, text, Files::Access::OwnerOnly); });
}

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
        profile.isAnonymous = profile.providerIds.empty();
        if (profile.uid == state_.currentUid) return profile;
    }
    return std::nullopt;
}

std::string DesktopAuth::OwnerOf(const std::string& providerId) const {
    for (const AuthUser& profile : state_.profiles) {
        if (std::ranges::count(profile.providerIds, providerId) > 0) return profile.uid;
    }
    return "";
}

void DesktopAuth::SignIn(const Credential& credential, Done done) {
    State next = state_;
    next.currentUid = OwnerOf(credential.providerId);
    if (next.currentUid.empty()) next.EnterNewProfile({credential.providerId});
    Commit(std::move(next), done);
}

void DesktopAuth::SignInAnonymously(Done done) {
    State next = state_;
    if (const auto user = CurrentUser(); !user || !user->isAnonymous) next.EnterNewProfile({});
    Commit(std::move(next), done);
}

void DesktopAuth::Link(const Credential& credential, Done done) {
    State next = state_;
    if (!next.Current()) return done(AuthOutcome::Failed, "Nobody is signed in");
    if (!OwnerOf(credential.providerId).empty()) return done(AuthOutcome::Failed, "The credential is already in use");
    next.Current()->providerIds.push_back(credential.providerId);
    Commit(std::move(next), done);
}

void DesktopAuth::Unlink(const std::string& providerId, Done done) {
    State next = state_;
    if (!next.Current()) return done(AuthOutcome::Failed, "Nobody is signed in");
    std::erase(next.Current()->providerIds, providerId);
    Commit(std::move(next), done);
}

void DesktopAuth::SignOut() {
    state_.currentUid.clear();
    Commit(state_, [](AuthOutcome outcome, const std::string& error) {
        if (outcome != AuthOutcome::Success) Log::Error("Cannot save the sign-out. {}", error);
    });
}

void DesktopSignIn::SignIn(const Request&, std::function<void(const Result&)> done) {
    done({.outcome = AuthOutcome::Success,
          .credential = {.providerId = providerId_},
          .userId = auth_->OwnerOf(providerId_)});
}
