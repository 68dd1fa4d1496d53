// Timed offers, the level-up package and cross-promotion.

#include "player/records/UserTimingPackageData.h"
#include "player/store/PlayerShop.h"
#include "server/ReplyEvents.h"
#include "server/WebNetworkManager.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/ShopRequests.h"

using namespace Handlers;

namespace {

void ReplaceOffers(const Reply& reply) {
    // The list is read in full before the stored offers are cleared, so a malformed offer leaves
    // them as they were.
    const auto listed = ReadAll(reply, "PackageList", [](const Reply& offer) {
        return std::pair(offer.Int("PackageIndex"), offer.Int("EndTimeSeconds"));
    });
    auto& offers = UserData<PlayerShop>().UserTimingPackage;
    // This copy has to be taken before Clear, as it is what tells new offers from known ones.
    const auto former = offers.Snapshot();
    offers.Clear();

    // Ends as the last listed index that was not among the former offers, and stays 0 if there is
    // none.
    int newest = 0;
    for (const auto& [index, endTimeSeconds] : listed) {
        UserData<PlayerShop>().SetTimingPackage(index, endTimeSeconds);
        if (!FindByKey(former, &UserTimingPackageData::PackageIndex, index)) newest = index;
    }
    // Announced only when there are more offers than before. With 3 and 5 stored and 3, 5 and 8
    // listed, the count goes from 2 to 3 and 8 is sent out.
    if (offers.Count() > std::ssize(former)) ReplyEvents::Instance().OfferAdded.Emit(newest);
}

void OnGetTimingPackageData(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) ReplaceOffers(reply);
    callback(reply);
}

void OnGetLevelUPPackageList(const Reply& reply, const ReplyCallback& callback) {
    UserData<PlayerShop>().SetLevelupPackage(reply.Int("PackageIndex"), reply.Bool("Is_Buy"), reply.Ints("RewardList"));
    callback(reply);
}

void OnRewardLevelUPPackage(const Reply& reply, const ReplyCallback& callback) {
    // A refusal goes straight back to the caller. Only a success needs the package fetched again.
    if (!Accepted(reply)) return callback(reply);
    ApplyTotals(reply);
    WebNetworkManager& network = WebNetworkManager::Instance();
    // The caller hears of the success only after the package list has been fetched, so it finds
    // the new state in the store. Reply and callback are captured by copy, since the references
    // end with this handler. GiveUp tells the caller when the fetch does not come through.
    network.SendGetLevelUPPackageList({&network, [=] { callback(reply); }, [=] { callback.GiveUp(); }});
}

void OnGetInsideMarketingInfo(const Reply& reply, const ReplyCallback& callback) {
    UserData<PlayerShop>().SetInsideMatkingData(reply.Ints("RewardList"));
    callback(reply);
}

// The reply is not asked which reward was claimed: the index is the one bound when the request was
// sent.
void OnRewardInsideMarketing(int index, const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        ApplyTotals(reply);
        // A reference into the store, so the change below takes effect there directly.
        std::vector<int>& taken = UserData<PlayerShop>().UserInsideMarketing.RewardList;
        // The index is added only if it is not there yet, so a reward that is already listed is
        // not entered twice.
        if (std::find(taken.begin(), taken.end(), index) == taken.end()) taken.push_back(index);
    }
    callback(reply);
}

}  // namespace

void ShopRequests::SendGetTimingPackageData(Callback callback) {
    Post(Api::Named("GetTimingPackageData"), {}, OnGetTimingPackageData, callback);
}

void ShopRequests::SendGetLevelUPPackageList(Callback callback) {
    Post(Api::Named("GetLevelUPPackageList"), {}, OnGetLevelUPPackageList, callback);
}

void ShopRequests::SendRewardLevelUPPackage(int packageIndex, int level, Callback callback) {
    Post(Api::Named("RewardLevelUPPackage"), {packageIndex, level}, OnRewardLevelUPPackage, callback);
}

void ShopRequests::SendGetInsideMarketingInfo(Callback callback) {
    Post(Api::Named("GetInsideMarketingInfo"), {}, OnGetInsideMarketingInfo, callback);
}

void ShopRequests::SendRewardInsideMarketing(int index, Callback callback) {
    // Binding the index first leaves a handler that takes reply and callback, the form that Post
    // is given elsewhere.
    Post(Api::Named("RewardInsideMarketing"), {index}, std::bind_front(OnRewardInsideMarketing, index), callback);
}
