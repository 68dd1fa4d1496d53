#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Game::Model {

struct AdvancementOption;
struct ItemInfo;
struct MasterData;
struct RankingListData;
struct UserArousalPassiveData;
struct UserBurgerQueenData;
struct UserCardData;
struct UserChatBan;
struct UserDungeonListData;
struct UserEquipmentData;
struct UserOffLineData;
struct UserPostListData;
struct UserPresetData;
struct UserQuestData;
struct UserShopData;
struct UserShopSummonData;
struct UserSoulData;
struct UserTimingPackageData;
class AdBuffData;
class BaseBuffData;
class EventListData;
class HotTimeEventListData;
class PickupSummonEventListData;
class PlayerBuild;
class PurchaseBuffData;
class UserArenaData;
class UserDungeonInfoData;

}  // namespace Game::Model

// Records are the vocabulary of every screen, so their names need no qualifier.
using namespace Game::Model;

/// Records are shared: a screen may keep one while its list grows or is emptied.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

/// The first record of `records` that `matches`, or null.
template <class Records, class Predicate>
auto FindRecord(const Records& records, Predicate matches) {
    const auto found = std::find_if(records.begin(), records.end(), [&](const auto& each) { return matches(*each); });
    return found == records.end() ? nullptr : *found;
}

/// `record`, or in place of null a blank one that no list holds.
template <class Record>
std::shared_ptr<Record> OrBlank(std::shared_ptr<Record> record) {
    return record ? record : std::make_shared<Record>();
}

/// The first record whose `field` holds `key`, or null.
template <class Record, class Key>
std::shared_ptr<Record> FindByKey(const RecordList<Record>& records, Key Record::*field, const Key& key) {
    return FindRecord(records, [&](const Record& record) { return record.*field == key; });
}

/// Appends a new record whose `field` holds `key`.
template <class Record, class Key>
std::shared_ptr<Record> AddWithKey(RecordList<Record>& records, Key Record::*field, const Key& key) {
    const auto record = records.emplace_back(std::make_shared<Record>());
    (*record).*field = key;
    return record;
}

template <class Record, class Key>
std::shared_ptr<Record> FindOrAdd(RecordList<Record>& records, Key Record::*field, const Key& key) {
    const auto found = FindByKey(records, field, key);
    return found ? found : AddWithKey(records, field, key);
}

/// The records whose `field` holds `key`, in their order.
template <class Record, class Key>
RecordList<Record> FilterByKey(RecordList<Record> records, Key Record::*field, const Key& key) {
    std::erase_if(records, [&](const auto& record) { return (*record).*field != key; });
    return records;
}
