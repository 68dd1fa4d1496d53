#include "platform/desktop/DesktopAuth.h"

#include <algorithm>

#include "engine/core/Files.h"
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

DesktopAuth::DesktopAuth(std::filesystem::path file) : file_(std::move(file)) {
    try {
        Load();
    } catch (const std::runtime_error&) {
        // It holds the only key to the player's account, so it is kept for repair. The reason might quote an id.
        Log::Warning("{} is unreadable; setting it aside", file_.string());
        std::error_code ignored;
        std::filesystem::rename(file_, file_.string() + ".damaged", ignored);
        state_ = {};
    }
}

void DesktopAuth::Load() {
    const std::optional<std::string> text = Files::Read(file_);
    if (!text) return;
    const Value saved = Value::FromJson(*text);
    for (const Value& profile : saved["profiles"].Items()) state_.profiles.push_back(ReadProfile(profile));
    state_.currentUid = saved["current"].AsString();
}

void DesktopAuth::Commit(State next, const Done& done) {
    Value profiles = Value::List();
    for (const AuthUser& profile : next.profiles)
        profiles.Add({{"uid", profile.uid}, {"providers", Value::ListOf(profile.providerIds)}});
    const Value saved{{"current", next.currentUid}, {"profiles", profiles}};
    try {
        Files::WriteAtomically(file_, saved.ToJson(2), Files::Access::OwnerOnly);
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
