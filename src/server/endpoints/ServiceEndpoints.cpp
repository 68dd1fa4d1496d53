// The operations outside the player's own paths: the table list, coupons and the notice.

#include "platform/Settings.h"
#include "player/store/PlayerMessages.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/AccountRequests.h"
#include "tables/rows/Define.h"

using namespace Handlers;

namespace {

void OnGetVersionDataList(const Reply& reply, const ReplyCallback& callback) {
    if (!reply.Has("TableList")) return callback(Reply(Value(reply.Data()).Set("TableList", Value::List())));
    // Read whole first: a version raised by a list that is never downloaded would hide its files for good.
    int newest = 0;
    for (const Reply& table : reply.Maps("TableList")) newest = std::max(newest, table.Int("Version"));
    Zun::GetTable<Zun::Define>().RaiseTableVersion(newest);
    callback(reply);
}

void OnExecuteCoupon(const Reply& reply, const ReplyCallback& callback) {
    Accepted(reply) ? callback(reply) : callback.GiveUp();
}

void OnNoticeData(const Reply& reply, const ReplyCallback& callback) {
    UserData<PlayerMessages>().SetNoticeInfo(reply.Int("version"), reply.Text("notice"));
    callback(reply);
}

}  // namespace

void AccountRequests::SendGetTableList(Callback callback) {
    Send(Api::Named("GetTableList"), {Zun::Define::Int(Config::TABLE_VERSION)}, OnGetVersionDataList, callback,
         fmt::format("Version={}", Settings::kAppVersion));
}

void AccountRequests::SendExecuteCoupon(const std::string& coupon, Callback callback) {
    Post(Api::Named("ExecuteCoupon"), {coupon}, OnExecuteCoupon, callback);
}

void AccountRequests::GetNoticeData(Callback callback) {
    Post(Api::Named("GetNoticeData"), {}, OnNoticeData, callback);
}
