// The mailbox.

#include "server/endpoints/Handlers.h"

using namespace Handlers;

namespace {

void OnGetUserPostList(const Reply& reply, const ReplyCallback& callback) {
    if (reply.IsList("PostList")) UserData().ClearUserPostData();
    for (const Reply& post : reply.Maps("PostList")) {
        UserData().SetUserPost(post.Int("Index"), post.Text("Title"), post.Date("CreateDate"), post.Date("DeleteDate"),
                               post.Bool("IsReceive"), ReadItems(post, "Resources"));
    }
    callback(reply);
}

void OnReceiveUserPost(const SharedRewards& rewardList, const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) Append(rewardList, ApplyGains(reply));
    callback(reply);
}

}  // namespace

void WebNetworkManager::SendGetUserPostList(Callback callback) {
    Post("GetUserPostList", {}, OnGetUserPostList, callback);
}

void WebNetworkManager::SendReceiveUserPost(int idx, SharedRewards rewardList, Callback callback) {
    Post("ReceiveUserPost", {{"Index", idx}}, std::bind_front(OnReceiveUserPost, std::move(rewardList)), callback);
}

void WebNetworkManager::SendDeleteUserPost(int idx, Callback callback) {
    Post("DeleteUserPost", {{"Index", idx}}, ToastRefusal, callback);
}
