/*
 * Checks that the pictures, skeletons, animations and sounds named by the tables, the sources and
 * the layouts exist as assets. The tests walk table rows, build each asset's name from its cells
 * and pass it to the Expect helpers, which record a failure and in most cases go on. Skeleton
 * files are parsed once and shared by all tests. One test looks at pixels instead: it rasterises
 * the effect parts and measures their edges.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Content.h"
#include "engine/core/Assets.h"
#include "engine/render/SpriteSource.h"
#include "framework/config/Config.h"

using namespace Content;

namespace {

// Added by hand to the maps below, which otherwise come from the rid column of the battle tables.
constexpr int kArenaMap = 20005;

void ExpectSprite(const std::string& name) {
    // The tables write "none" for an absent picture, so "projectile/none" passes without a file.
    if (name.ends_with("/none")) return;
    EXPECT_TRUE(Assets::Find(fmt::format("art/{}.svg", name))) << "no sprite " << name;
}

void ExpectSound(const std::string& name) {
    EXPECT_TRUE(Assets::Find(fmt::format("sounds/{}.wav", name))) << "no sound " << name;
}

const Value& SkeletonFile(const std::string& name) {
    // Kept in a map whose elements do not move, since Animation returns pointers into these values
    // while further files load.
    static std::map<std::string, Value> files;
    if (!files.contains(name)) files[name] = Value::FromJson(Assets::Read(fmt::format("skeletons/{}.json", name)));
    return files[name];
}

const Value& Skeleton(const std::string& name) {
    return SkeletonFile(name + "_SkeletonData");
}

/// A skeleton's own animation, or else its rig's; null when neither has it.
const Value* Animation(const Value& skeleton, const std::string& name) {
    if (skeleton.Has("animations") && skeleton["animations"].Has(name)) return &skeleton["animations"][name];
    return skeleton.Has("rig") ? SkeletonFile("rigs/" + skeleton["rig"].AsString())["animations"].Find(name) : nullptr;
}

/// Expects the animations, each with as many "hit" events as given.
void ExpectAnimations(const std::string& skeleton, const std::vector<std::string>& names, int hits = 0) {
    for (const std::string& name : names) {
        SCOPED_TRACE(fmt::format("animation {} of {}", name, skeleton));
        const Value* animation = Animation(Skeleton(skeleton), name);
        // Ends this call, so the remaining names go unchecked once one is missing; the line below
        // would otherwise read through null.
        ASSERT_TRUE(animation);
        // An animation without an events list counts as having no hits.
        const Value events = animation->Get("events", Value::List());
        EXPECT_EQ(std::ranges::count_if(events.Items(), [](const Value& event) { return event["name"] == "hit"; }),
                  hits);
    }
}

TEST(ContentArt, EveryUnitCanFight) {
    EachRow({"Character"}, [](const Value& row) {
        const std::string unit = std::to_string(row["idx"].AsInt());
        EXPECT_TRUE(Skeleton(unit)["skins"].Has("basic"));
        // The object to defend has its own set of animations and is excused from the black skin,
        // the attacks and the projectile.
        if (row["idx"] == Config::DUNGEON_DEFENSE_OBJ_IDX) return ExpectAnimations(unit, {"play", "idle_1", "idle_2"});

        EXPECT_TRUE(Skeleton(unit)["skins"].Has("black"));
        // With the default of zero hits, a "hit" event in any of these movements fails the test
        // too.
        ExpectAnimations(unit, {"idle", "run", "death", "entrance"});
        // Exactly one hit for each attack: none fails as surely as two.
        ExpectAnimations(unit, {"attack", "attack_1", "attack_2", "skill_1", "skill_2", "skill_3"}, 1);
        ExpectSprite("projectile/" + row["atk_projectile"].AsString());
        ExpectSprite(fmt::format("battle/battle_attribute_{}", row["attr_type"].AsInt()));
    });
}

TEST(ContentArt, TheHeroCanHoldEveryWeapon) {
    const Value& skins = Skeleton(std::to_string(Config::MAIN_CHARACTER_IDX))["skins"];
    EachRow({"Equipment"}, [&](const Value& row) {
        if (row["type"] != Config::TYPE_EQUIPMENT::WEAPON) return;
        // The hero wears a weapon as a skin named after its icon, so a new weapon row needs a new
        // skin in the hero's skeleton.
        EXPECT_TRUE(skins.Has(fmt::format("e_icon_{}", row["idx"].AsInt())));
    });
}

TEST(ContentArt, EverySkillHasItsPictures) {
    EachRow({"CharacterSkill"}, [](const Value& row) {
        ExpectSprite("skill/" + row["icon"].AsString());
        ExpectSprite("projectile/" + row["projectile"].AsString());
        // Effect animations must carry no "hit" event, unlike the attack animations of the units.
        ExpectAnimations(row["effect"].AsString(), {row["effect_ani"].AsString()});
    });
}

/// The share of a line across the picture, just inside the margin that frames every picture, that is neither clear
/// nor solid.
double TranslucentShareOfEdge(const Bitmap& picture, bool vertical, bool far) {
    constexpr int kInset = 6;
    constexpr int kClear = 26;
    constexpr int kSolid = 230;
    const int length = vertical ? picture.height : picture.width;
    // The highest coordinate across the line. For the far vertical line of a picture 100 wide and
    // 50 high this is 99, so the 50 pixels at x = 93 are read.
    const int across = (vertical ? picture.width : picture.height) - 1;
    const int line = far ? across - kInset : kInset;
    int translucent = 0;
    for (int along = 0; along < length; ++along) {
        const int alpha = vertical ? picture.At(line, along).a : picture.At(along, line).a;
        // Both limits are exclusive: an alpha of 26 still counts as clear and one of 230 as solid.
        translucent += alpha > kClear && alpha < kSolid;
    }
    return static_cast<double>(translucent) / length;
}

TEST(ContentArt, NoEffectIsATranslucentPanelWithStraightSides) {
    // A glow fades out before its edge, and a solid shape meets its box only where it is curved or at a tip; a
    // see-through fill that runs along its box is what the battle shows as a box laid over it.
    constexpr double kMostOfAnEdge = 0.25;
    // Parts are chosen by folder: any path that starts with art/parts/fx_ counts, and so does a
    // file whose innermost folder has one of the names listed below.
    for (const std::string& file : Assets::List("art/parts", ".svg")) {
        const std::string folder = file.substr(0, file.rfind('/'));
        const std::set<std::string> others{"hit", "link", "buff", "portal", "summon"};
        const bool isEffect =
            folder.starts_with("art/parts/fx_") || others.contains(folder.substr(folder.rfind('/') + 1));
        if (!isEffect) continue;
        // Drawn at the picture's own size, so that the inset of 6 pixels matches the units the
        // picture was drawn in.
        const auto source = SpriteSource::Load(file, *Assets::Find(file));
        const Bitmap picture = source->Rasterise(static_cast<int>(source->size.x), static_cast<int>(source->size.y));
        for (const bool vertical : {true, false}) {
            for (const bool far : {false, true}) {
                // With a limit of 0.25, an edge of 100 pixels may have 24 translucent ones; 25
                // fail.
                EXPECT_LT(TranslucentShareOfEdge(picture, vertical, far), kMostOfAnEdge)
                    << file << (vertical ? (far ? " right" : " left") : (far ? " bottom" : " top"));
            }
        }
    }
}

TEST(ContentArt, EveryBattleHasItsMap) {
    // A set, because many battles share a map and each needs checking once.
    std::set<int> maps{kArenaMap};
    EachRow({"BattleStage", "Dungeon", "Advancement"}, [&](const Value& row) { maps.insert(row["rid"].AsInt()); });
    for (const int map : maps) ExpectAnimations(fmt::format("map_{}", map), {"idle"});
}

TEST(ContentArt, EveryItemHasAnIcon) {
    using enum Config::TYPE_ITEM;
    // Each pattern takes the item's index: a SOUL with index 3 needs stat/soul_9_3. The digit
    // inside most patterns is fixed text.
    const std::map<Config::TYPE_ITEM, std::string> patterns = {
        {ITEM, "item/i_icon_1_{}"},        {CARD, "character/c_icon_2_{}_s"}, {EQUIPMENT, "item/e_icon_3_{}"},
        {ITEM_RANDOM, "item/i_icon_4_{}"}, {GOODS, "item/i_icon_5_{}"},       {BUFF, "buff/icon_buff_{}"},
        {SOUL, "stat/soul_9_{}"},
    };
    EachStack([&](Stack stack) {
        const auto pattern = patterns.find(static_cast<Config::TYPE_ITEM>(stack.kind));
        // Kinds without a pattern here, such as PACKAGE and CARD_GRADE, are passed over, so a new
        // kind goes unchecked until it gets an entry.
        if (pattern != patterns.end()) ExpectSprite(fmt::format(fmt::runtime(pattern->second), stack.index));
    });
}

TEST(ContentArt, OffersAndLeaguesHaveTheirPictures) {
    const struct {
        std::string table, column, pattern;
    } pictures[] = {
        {"Shop", "img", "shop/{}"},
        {"InsideMarketing", "res_img", "ui/{}"},
        {"TimingPackage", "condition1", "package/common_package_{}"},
        {"TimingPackage", "condition1", "ui/common_icon_{}"},
        {"SummonCost", "type", "shop/shop_summon_icon_{}"},
        {"SapphireSummon", "i_pick_idx", "shop/shop_summon_icon_7_{}"},
        {"Arena", "icon", "ui/icon_arenatier_{}"},
        {"Advancement", "idx", "ui/icon_tier_{}"},
        {"Dungeon", "idx", "stage/Dungeon_Equip_Bg_0{}"},
    };
    for (const auto& picture : pictures) {
        EachRow({picture.table}, [&](const Value& row) {
            const Value& cell = row[picture.column];
            // Text cells are used as they are, because ToJson would put quotes around them;
            // numbers go through ToJson, so an idx of 2 gives ui/icon_tier_2.
            ExpectSprite(fmt::format(fmt::runtime(picture.pattern), cell.IsString() ? cell.AsString() : cell.ToJson()));
        });
    }
}

TEST(ContentSounds, EveryNamedSoundExists) {
    EachRow({"BattleStage", "Dungeon", "Advancement"},
            [](const Value& row) { ExpectSound(row["bgm_res"].AsString()); });
    EachRow({"Character"}, [](const Value& row) { ExpectSound(row["sound"].AsString()); });
    EachRow({"CharacterSkill"}, [](const Value& row) {
        ExpectSound(row["projectile_sound"].AsString());
        ExpectSound(row["effect_sound"].AsString());
    });
    // Finds just the names written out in full in a call. One held in a variable or joined from
    // pieces is not seen.
    for (const Literal& sound : Literals("src", {"PlaySound(\"", "PlayBGM(\""})) ExpectSound(sound.text);
    // Starting at "ound" matches attributes that end in either "sound" or "Sound".
    for (const Literal& sound : Literals("assets/layouts", {"ound=\"btn_", "ound=\"effect_"})) ExpectSound(sound.text);
}

}  // namespace
