#pragma once

#include <string>
#include <string_view>

namespace Api {

/// The name under which a request's query, and the chat's auth object, carry the key beside the token.
constexpr char kSignInKey[] = "Key";

/// What shows that a token comes from the device that signed in for it. The user id travels only in the device's own
/// account requests, and nothing that the server tells anyone else holds it, so nobody who learnt a player's index
/// from the chat can make the key of any token; and a key tells neither the id nor the key of another token.
std::string SignInKey(std::string_view userId, int token);

}  // namespace Api
