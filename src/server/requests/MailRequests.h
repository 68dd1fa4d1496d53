/*
 * Declares the mailbox requests, each with an optional callback; RequestSender gives them their
 * way to the network.
 */
#pragma once

#include "server/ServerPart.h"
#include "server/requests/RequestSender.h"
#include "server/requests/SharedRewards.h"

/// The mailbox.
class MailRequests : public RequestSender {
public:
    void SendGetUserPostList(Callback callback = {});
    void SendReceiveUserPost(int idx, SharedRewards rewardList, Callback callback = {});
    void SendDeleteUserPost(int idx, Callback callback = {});
};
