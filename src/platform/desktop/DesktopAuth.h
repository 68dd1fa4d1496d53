#pragma once

#include <filesystem>

#include "platform/Auth.h"

/// Users as local profiles with random ids, in a file that only its owner can read. This computer is one identity to
/// each provider, so the same button always leads back to the same profile. A copy of the file is kept beside it, and
/// each holds a digest of its profiles. When the file is missing or damaged the profiles come back from the copy; when
/// both are intact but differ, the profiles of both are kept. A damaged file is set aside for repair, never
/// overwritten, and a copy is never replaced by profiles that lack one of its own.
class DesktopAuth : public AuthService {
public:
    explicit DesktopAuth(std::filesystem::path file);

    std::optional<AuthUser> CurrentUser() const override;
    void SignIn(const Credential& credential, Done done) override;
    void SignInAnonymously(Done done) override;
    void Link(const Credential& credential, Done done) override;
    void Unlink(const std::string& providerId, Done done) override;
    void SignOut() override;

    /// The id of the profile that the provider is linked to; empty when there is none.
    std::string OwnerOf(const std::string& providerId) const;

private:
    struct State {
        std::vector<AuthUser> profiles;
        std::string currentUid;

        bool operator==(const State&) const = default;
        AuthUser* Current();
        void EnterNewProfile(std::vector<std::string> providerIds);
        /// Adds the profiles of `other` that this lacks.
        void Keep(const State& other);
        bool HoldsAllOf(const State& other) const;
    };

    /// What a file held when it was read: none when it is missing or was damaged.
    struct Loaded {
        std::optional<State> state;
        bool damaged = false;
    };

    /// Fails when `file` is damaged; none when it is missing.
    static std::optional<State> Load(const std::filesystem::path& file);
    /// Sets a damaged file aside, so that nothing writes over it.
    static Loaded LoadOrSetAside(const std::filesystem::path& file);
    /// The profiles to go on with, from what the file and its copy held, and says in the log what was done.
    State Reconcile(const Loaded& file, const Loaded& copy) const;
    /// Writes the file and then its copy. Fails when the file cannot be written.
    void Save(const State& state) const;
    /// A change that cannot be saved is refused, since an account under a forgotten id is lost.
    void Commit(State next, const Done& done);

    std::filesystem::path file_;
    std::filesystem::path copy_;
    State state_;
};

/// A provider that asks nothing: it vouches for whoever sits at this computer.
class DesktopSignIn : public SignInPlugin {
public:
    DesktopSignIn(std::shared_ptr<const DesktopAuth> auth, std::string providerId)
        : auth_(std::move(auth)), providerId_(std::move(providerId)) {}

    void SignIn(const Request& request, std::function<void(const Result&)> done) override;

private:
    std::shared_ptr<const DesktopAuth> auth_;
    std::string providerId_;
};
