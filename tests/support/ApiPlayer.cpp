/*
 * Builds signed requests for one player and sends them over that player's own connection. Signing
 * in stores the id and token that later calls put into the target, so it has to come before them.
 */
#include "support/ApiPlayer.h"

#include "engine/core/Log.h"
#include "framework/api/SignInKey.h"
#include "framework/config/ResultCodes.h"

// Hands over the present id and token, so the new player can call without signing in again.
ApiPlayer ApiPlayer::OnNewConnection() const {
    return {port_, userId_, id, token};
}

void ApiPlayer::SignUp() {
    const Value reply = Call("CreatUserAccount", Identity().Set("Name", userId_));
    if (reply["ResultType"] != Value(RESULT_TYPE::SUCCESS)) Fail("The account was refused: {}", reply.ToJson());
    SignIn();
}

Value ApiPlayer::SignIn() {
    Value account = Call("GetUserAccountData", Identity());
    id = account["UserIDX"].AsInt();
    token = account["Token"].AsInt();
    return account;
}

Value ApiPlayer::Call(std::string_view operation, const Value& keys, std::string_view requestId) {
    const auto response = Post(operation, Value{{"UserIDX", id}}.Merge(keys).ToMessagePack(), requestId);
    if (response.status != 200) Fail("{} was answered with status {}", operation, response.status);
    return Value::FromMessagePack(response.body);
}

HttpConnection::Response ApiPlayer::Post(std::string_view operation, std::string_view body,
                                         std::string_view requestId) {
    // An operation that starts with a slash is used as the path itself; "GetUserItemList" becomes
    // "/v0/user/GetUserItemList".
    const std::string target =
        fmt::format("{}{}?&UserIDX={}&Token={}&{}={}", operation.starts_with('/') ? "" : "/v0/user/", operation, id,
                    token, Api::kSignInKey, Api::SignInKey(userId_, token));
    // The header is left out when no request id is given.
    return connection_.Request("POST", target, body,
                               requestId.empty() ? "" : fmt::format("X-Request-Id: {}\r\n", requestId));
}

Value ApiPlayer::ChatCredentials() const {
    return {{"UserIDX", id}, {"Token", token}, {Api::kSignInKey, Api::SignInKey(userId_, token)}};
}
