#pragma once

#include "framework/popups/PageLoading.h"
#include "framework/screens/UIHelper.h"
#include "server/ReplyCallback.h"

/// The callback of a request that the player waits for behind `PageLoading::OpenForRequest`. However the request
/// ends, it closes the overlay first.
template <class Callback>
ReplyCallback ClosingOverlay(Owner owner, Callback onReply, Action onGiveUp = nullptr) {
    const auto replied = [onReply = Subject<Reply>::Adapt(std::move(onReply))](const Reply& reply) {
        UIHelper::CloseLoadingUI();
        onReply(reply);
    };
    const auto givenUp = [onGiveUp = std::move(onGiveUp)] {
        UIHelper::CloseLoadingUI();
        if (onGiveUp) onGiveUp();
    };
    return {std::move(owner), replied, givenUp};
}
