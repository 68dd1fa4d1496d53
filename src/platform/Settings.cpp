/*
 * Reads deployment settings from a JSON file and works out the addresses that the game uses.
 * `Load` matches each JSON name to a member through a table, and fields that the file leaves out
 * keep their defaults. The getters fall back to the game server at the time of the call, so a
 * `serverUrl` filled in later still counts.
 */
#include "platform/Settings.h"

#include <map>

#include "engine/core/Files.h"
#include "engine/core/Value.h"
#include "engine/scene/Scene.h"

namespace {

std::string& FieldOf(Settings& settings, const std::string& name) {
    // A new setting needs a row here as well as its member, or `Load` rejects files that name it.
    static const std::map<std::string, std::string Settings::*> kFields{
        {"serverUrl", &Settings::serverUrl},     {"timeServiceUrl", &Settings::timeServiceUrl},
        {"chatUrl", &Settings::chatUrl},         {"policyUrl", &Settings::policyUrl},
        {"storeLink", &Settings::storeLink},     {"communityLink", &Settings::communityLink},
        {"adSdkKey", &Settings::adSdkKey},       {"adRewardUnitId", &Settings::adRewardUnitId},
        {"webClientId", &Settings::webClientId}, {"appleProviderId", &Settings::appleProviderId},
    };
    if (!kFields.contains(name)) Fail("There is no setting \"{}\"", name);
    return settings.*kFields.at(name);
}

/// Paths are appended to an address, so it must not end in a slash.
std::string AsBase(const std::string& address) {
    return address.substr(0, address.find_last_not_of('/') + 1);
}

}  // namespace

Settings& Settings::Current() {
    return Scene::Current().Service<Settings>();
}

Settings Settings::Load(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) Fail("Cannot read the settings file {}", file.string());
    // Errors from parsing, unknown names and values of the wrong type are caught here to put the
    // file's name in front.
    try {
        Settings settings;
        const Value document = Value::FromJson(*text);
        for (const auto& [name, value] : document.Members()) FieldOf(settings, name) = value.AsString();
        return settings;
    } catch (const std::runtime_error& error) {
        Fail("{}: {}", file.string(), error.what());
    }
}

std::string Settings::ServerUrl() const {
    return AsBase(serverUrl);
}

std::string Settings::TimeServiceUrl() const {
    return timeServiceUrl.empty() ? ServerUrl() : AsBase(timeServiceUrl);
}

std::string Settings::ChatUrl() const {
    return chatUrl.empty() ? ServerUrl() : AsBase(chatUrl);
}

std::string Settings::PolicyUrl() const {
    return policyUrl.empty() ? ServerUrl() : AsBase(policyUrl);
}

std::string Settings::StoreLink() const {
    return storeLink.empty() ? ServerUrl() + "/store/" + kPackageName : storeLink;
}

std::string Settings::CommunityLink() const {
    return communityLink.empty() ? ServerUrl() + "/community" : communityLink;
}
