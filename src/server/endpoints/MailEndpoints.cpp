// The mailbox.

#include "player/store/PlayerMessages.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/MailRequests.h"

using namespace Handlers;

namespace {

// Within the methods of MailRequests the name Post means the call that sends a request, which is
// found in the class before this type.
struct Post {
    int index;
    std::string title;
    DateTime created, deleted;
    bool isReceive;
    std::vector<ItemInfo> resources;
};

Post ReadPost(const Reply& post) {
    return {post.Int("Index"),       post.Text("Title"),     post.Date("CreateDate"),
            post.Date("DeleteDate"), post.Bool("IsReceive"), ReadItems(post, "Resources")};
}

/// A list replaces the mailbox.
void OnGetUserPostList(const Reply& reply, const ReplyCallback& callback) {
    // Reading comes before the clearing, so a malformed entry leaves the old mailbox whole.
    const std::vector<Post> posts = ReadAll(reply, "PostList", ReadPost);
    // An empty list is still a list and empties the mailbox. A reply without one leaves the stored
    // mail in place.
    if (reply.IsList("PostList")) UserData<PlayerMessages>().ClearUserPostData();
    for (const Post& post : posts) {
        UserData<PlayerMessages>().SetUserPost(post.index, post.title, post.created, post.deleted, post.isReceive,
                                               post.resources);
    }
    callback(reply);
}

void OnReceiveUserPost(const SharedRewards& rewardList, const Reply& reply, const ReplyCallback& callback) {
    // The gains are added before the callback runs, so the caller can show them from there.
    // Entries that added 0 are kept.
    if (Accepted(reply)) Append(rewardList, ApplyGains(reply));
    callback(reply);
}

}  // namespace

void MailRequests::SendGetUserPostList(Callback callback) {
    Post(Api::Named("GetUserPostList"), {}, OnGetUserPostList, callback);
}

void MailRequests::SendReceiveUserPost(int idx, SharedRewards rewardList, Callback callback) {
    // The list is moved into the handler, which holds it until the reply comes.
    Post(Api::Named("ReceiveUserPost"), {idx}, std::bind_front(OnReceiveUserPost, std::move(rewardList)), callback);
}

void MailRequests::SendDeleteUserPost(int idx, Callback callback) {
    // The handler does not touch the stored mailbox, even on success, so the deleted mail stays
    // there until something else removes it.
    Post(Api::Named("DeleteUserPost"), {idx}, ToastRefusal, callback);
}
