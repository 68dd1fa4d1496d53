/*
 * Builds the registry that owns the design tables and fills them with the shipped rows. The
 * constructor adds the tables empty, in a fixed order; Load then lays each table's JSON asset over
 * it, and a download run later lays newer rows over the same objects through Entries. GetTable
 * finds a table by its C++ type through PositionOf, so a table class must be added here before it
 * is asked for.
 */
#include "tables/Tables.h"

#include "engine/core/Assets.h"
#include "engine/core/Value.h"
#include "tables/rows/BuffTables.h"
#include "tables/rows/Define.h"
#include "tables/rows/EventTables.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/RankingTables.h"
#include "tables/rows/ReserveTables.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SummonTables.h"
#include "tables/rows/TextTables.h"

namespace Zun {

template class SingletonAsset<Tables>;

template <class T>
void Tables::Add(std::string_view name, std::string_view downloadName) {
    // The entry keeps only views of the names, so they must outlive the registry, as string
    // literals do. The table sits behind a pointer, so its address holds while the vector grows.
    tableList.push_back({name, downloadName, &typeid(T), std::unique_ptr<TableBase>(new T)});
}

Tables::Tables() {
    Add<Define>("Define", "Define");
    // The rows ship as tables/Localize.json, while a download for this table goes by the name
    // Language.
    Add<Localize>("Localize", "Language");
    Add<BattleStage>("BattleStage", "BattleStage");
    Add<Character>("Character", "Character");
    Add<CharacterSkillLevel>("CharacterSkillLevel", "CharacterSkillLevel");
    Add<CharacterSkill>("CharacterSkill", "CharacterSkill");
    Add<Item>("Item", "Item");
    Add<ItemRandom>("ItemRandom", "ItemRandom");
    Add<Equipment>("Equipment", "Equipment");
    Add<EquipmentLevel>("EquipmentLevel", "EquipmentLevel");
    Add<Dungeon>("Dungeon", "Dungeon");
    Add<QuestInfo>("QuestInfo", "QuestInfo");
    Add<QuestAlwaysInfo>("QuestAlwaysInfo", "QuestAlwaysInfo");
    Add<SummonLevel>("SummonLevel", "SummonLevel");
    Add<SummonCost>("SummonCost", "SummonCost");
    Add<Attendance>("Attendance", "Attendance");
    Add<AttendanceFirst>("AttendanceFirst", "Attendance_First");
    Add<Ranking>("Ranking", "Ranking");
    Add<Shop>("Shop", "Shop");
    Add<CharacterReward>("CharacterReward", "CharacterReward");
    Add<Tutorial>("Tutorial", "Tutorial");
    Add<Advancement>("Advancement", "Advancement");
    Add<AdvancementOptionProb>("AdvancementOptionProb", "Advancement_Option_Prob");
    Add<RankingReward>("RankingReward", "Ranking_Reward");
    Add<PickupEvent>("PickupEvent", "Pickup_Event");
    Add<TalkingText>("TalkingText", "Talking_Text");
    Add<Soul>("Soul", "Soul");
    Add<LevelupPackage>("LevelupPackage", "Levelup_Package");
    Add<SapphireSummon>("SapphireSummon", "Sapphire_Summon");
    Add<InsideMarketing>("InsideMarketing", "Inside_Marketing");
    Add<TimingPackage>("TimingPackage", "Timing_Package");
    Add<Exchange>("Exchange", "Exchange");
    Add<Event_Burgerqueen>("Event_Burgerqueen", "Event_Burgerqueen");
    Add<Event_Burgerqueen_Reward>("Event_Burgerqueen_Reward", "Event_Burgerqueen_Reward");
    Add<Arousal_Passive_Prop>("Arousal_Passive_Prop", "Arousal_Passive_Prop");
    Add<Arousal_Passive_Slot_Condition>("Arousal_Passive_Slot_Condition", "Arousal_Passive_Slot_Condition");
    Add<BuffMax>("BuffMax", "BuffMax");
    Add<Arena>("Arena", "Arena");

    // The tables from here on have no download name, so a download run passes over them and their
    // shipped rows stand.
    Add<BuffInfo>("BuffInfo");
    Add<CharacterEvolution>("CharacterEvolution");
    Add<CharacterLevel>("CharacterLevel");
    Add<CharacterLink>("CharacterLink");
    Add<CharacterMastery>("CharacterMastery");
    Add<EquipmentReinforce>("EquipmentReinforce");
    Add<ProfanityFilter>("ProfanityFilter");
    Add<Shop_IOS>("Shop_IOS");
}

Tables::~Tables() = default;

void Tables::Load() {
    for (const Entry& entry : tableList) {
        const std::string file = fmt::format("tables/{}.json", entry.name);
        if (!Assets::Find(file)) continue;
        try {
            entry.table->Overlay(Value::FromJson(Assets::Read(file)));
        } catch (const std::exception& error) {
            // Each layer adds its own prefix, so a bad cell reads like: tables/Shop.json: row 3:
            // column "idx": and then the reason.
            Fail("{}: {}", file, error.what());
        }
    }
}

size_t Tables::PositionOf(const std::type_info& type) const {
    for (size_t position = 0; position < tableList.size(); ++position) {
        // Compares the type_info objects and not their addresses, since one type may have several.
        // GetTable keeps the result in a static per type, which holds for a later instance because
        // the constructor adds in the same order.
        if (*tableList[position].type == type) return position;
    }
    Fail("The table {} is not registered", type.name());
}

}  // namespace Zun
