#pragma once

#include <initializer_list>
#include <string_view>

#include "server/ReplyCallback.h"

namespace Api {
struct Endpoint;
}

/// What the parts of `WebNetworkManager` share: the way their senders reach its pipeline, which stays closed to
/// everyone else. Each part is a group of senders of one feature, with no state of its own.
class RequestSender {
public:
    using Callback = const ReplyCallback&;

protected:
    /// Sends the endpoint's caller key and then `values` under its keys, in order, with the player's query
    /// parameters. Values that do not match its keys one for one are a fault of the sender, and send nothing.
    static void Post(const Api::Endpoint& endpoint, std::initializer_list<Value> values, OnCallBackDelegate handler,
                     Callback callback);
    /// The same with `query` in place of the player's query parameters.
    static void Send(const Api::Endpoint& endpoint, std::initializer_list<Value> values, OnCallBackDelegate handler,
                     Callback callback, std::string_view query);
};
