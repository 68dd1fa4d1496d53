#pragma once

#include <filesystem>
#include <string>

/// The addresses, keys and links that differ from one deployment to the next. With the defaults, nothing leaves
/// the machine.
struct Settings {
    static constexpr char kAppVersion[] = "1.0.0";
    static constexpr char kPackageName[] = "gorvane";

    /// The scene's settings. The program assigns them before the boot.
    static Settings& Current();
    /// Reads a JSON object with any of the fields below. Fails on anything else, naming the file.
    static Settings Load(const std::filesystem::path& file);

    /// Each of these is the field of that name or, while that is empty, a place on the game server.
    std::string ServerUrl() const;
    std::string TimeServiceUrl() const;
    std::string ChatUrl() const;
    std::string PolicyUrl() const;
    std::string StoreLink() const;
    std::string CommunityLink() const;

    /// Scheme, host and port. When it is empty the game starts its own server and fills it in.
    std::string serverUrl;
    std::string timeServiceUrl;
    std::string chatUrl;
    std::string policyUrl;
    std::string storeLink;
    std::string communityLink;

    std::string adSdkKey = "local";
    std::string adRewardUnitId = "0000000000000000";
    std::string webClientId = "local";
    std::string appleProviderId = "apple";
};
