#include <algorithm>
#include <vector>

#include "FieldTest.h"
#include "battle/objects/BattleObjectPool.h"
#include "battle/objects/CharacterObject.h"
#include "battle/objects/DamageObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"

namespace {

/// Monsters pile onto the hero, which strikes them one after another; every number that they show is watched until
/// it has gone.
class DamageNumbersTest : public FieldTest {
protected:
    static constexpr int kPile = 5;

    DamageNumbersTest() {
        Hero().SetEnabled(false);
        for (int place = 0; place < kPile; ++place)
            pile_.push_back(&AddDummy({30.f + static_cast<float>(place % 2), 0}));
    }

    /// The hero strikes the next monster of the pile once, for 115, or for a critical.
    void Strike(bool isCritical) {
        MasterData& stats = Hero().CharacterMasterData;
        stats.Atk = 115;
        stats.CrtProb = isCritical ? 1 : 0;
        stats.DoubleProb = stats.SplashProb = 0;
        Hero().TargetCharacter = pile_[next_++ % kPile]->CurrentLife();
        Hero().SendAttack(State::ATTACK);
    }

    /// Where the numbers now shown draw their digits and badges, one box for each number.
    std::vector<Rect> ShownNumbers() const {
        std::vector<Rect> boxes;
        std::vector<const BattleObject*> numbers;
        for (const EnemyCharacter* monster : pile_) {
            for (const auto& object : monster->ObjCharacter->DamagePool->All())
                if (object && object->IsInUse()) numbers.push_back(object.Get());
        }
        for (const BattleObject* object : numbers) {
            std::optional<Rect> box;
            const auto add = [&box](Rect part) {
                if (box)
                    part = {{std::min(box->min.x, part.min.x), std::min(box->min.y, part.min.y)},
                            {std::max(box->max.x, part.max.x), std::max(box->max.y, part.max.y)}};
                box = part;
            };
            for (const Label* text : object->GetNode().GetComponentsInChildren<Label>()) {
                if (text->GetNode().ActiveInHierarchy()) add(text->GetNode().WorldTransform().Apply(text->LetterBox()));
            }
            for (const char* badge : {"SpCriticalBg", "SpCounter"}) {
                const Node* node = object->GetNode().Find(badge);
                if (node && node->ActiveInHierarchy()) add(node->WorldRect());
            }
            if (box) boxes.push_back(*box);
        }
        return boxes;
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    /// Strikes one blow after another, `apart` seconds apart (0 for all in one frame), failing the test in every
    /// frame in which two numbers overlap until all have gone. Returns the most numbers that were seen at once.
    int StrikeAndWatch(const std::vector<bool>& blows, double apart) {
        int most = 0;
        size_t struck = 0;
        double nextBlow = 0;
        for (int frame = 0; frame < 1000; ++frame, nextBlow -= Time::Delta()) {
            for (; struck < blows.size() && nextBlow <= 0; nextBlow += apart) Strike(blows[struck++]);
            const auto boxes = ShownNumbers();
            most = std::max(most, static_cast<int>(boxes.size()));
            for (size_t i = 0; i < boxes.size(); ++i) {
                for (size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(Overlap(boxes[i], boxes[j]))
                        << "numbers " << i << " and " << j << " in frame " << frame << " " << boxes[i].min.y << ".."
                        << boxes[i].max.y << " x " << boxes[i].min.x << ".." << boxes[i].max.x << " / "
                        << boxes[j].min.y << ".." << boxes[j].max.y << " x " << boxes[j].min.x << ".."
                        << boxes[j].max.x;
            }
            if (boxes.empty() && struck == blows.size()) break;
            Step();
        }
        return most;
    }

    std::vector<EnemyCharacter*> pile_;
    int next_ = 0;
};

struct Crowd {
    const char* name;
    /// Seconds between two blows; 0 lands them all in one frame.
    double apart;
    /// Whether each blow is a critical one.
    std::vector<bool> blows;
};

TEST_F(DamageNumbersTest, NumbersThatRiseTogetherNeverOverlap) {
    const std::vector<Crowd> crowds{
        {"four blows in one frame", 0, {false, false, false, false}},
        {"criticals among them", 0, {true, false, true, false}},
        {"a blow every tenth of a second", 0.1, {false, true, false, false, false}},
        {"a blow every third of a second", 0.33, {false, false, true, false, false}},
    };
    for (const Crowd& crowd : crowds) {
        SCOPED_TRACE(crowd.name);
        EXPECT_GE(StrikeAndWatch(crowd.blows, crowd.apart), 2) << "the numbers never stood together";
        // The last numbers of a volley stay longest.
        Wait(2);
    }
}

TEST_F(DamageNumbersTest, ANumberStartsWhereItAlwaysDidOnceTheOthersHaveGone) {
    for (int blow = 0; blow < kPile; ++blow) Strike(false);
    Wait(1);
    Strike(false);
    const auto& numbers = pile_[kPile % kPile]->ObjCharacter->DamagePool->All();
    const auto shown = std::ranges::find_if(numbers, [](const auto& object) { return object && object->IsInUse(); });
    ASSERT_NE(shown, numbers.end());
    EXPECT_EQ((*shown)->GetNode().LocalPosition(), (Vec2{0, -2}));
}

/// The places in the drawing order of the graphics at or below the nodes of that name.
std::vector<size_t> PlacesInDrawing(std::string_view name) {
    std::vector<DrawItem> items;
    DrawList::CollectGraphics(Scene::Current().Root(), items);
    std::vector<size_t> places;
    for (size_t index = 0; index < items.size(); ++index) {
        for (const Node* node = &items[index].graphic->GetNode(); node; node = node->Parent()) {
            if (node->Name() != name) continue;
            places.push_back(index);
            break;
        }
    }
    return places;
}

TEST_F(DamageNumbersTest, NumbersAreDrawnOverSkillEffectsAndUnderAUnitsWords) {
    Hero().SkillDatas[0] = {.idx = 1,
                            .atk_type = 1,
                            .range = 100,
                            .atk_range = 150,
                            .angle = 360,
                            .hit_count = 1,
                            .effect = "fx_fire",
                            .effect_ani = "pillar",
                            .layer = 1};
    Hero().ObjCharacter->ShowDialogue("common_ok");
    WaitFor("TextTalking");
    Hero().TargetCharacter = pile_[0]->CurrentLife();
    Hero().SendAttack(State::SKILL_1);
    WaitFor("SkeltoneSpine0");
    Strike(false);
    Step();
    const std::vector<size_t> effects = PlacesInDrawing("SkeltoneSpine0");
    const std::vector<size_t> numbers = PlacesInDrawing("Figure");
    const std::vector<size_t> words = PlacesInDrawing("SpTalkingText");
    ASSERT_FALSE(effects.empty() || numbers.empty() || words.empty());
    EXPECT_LT(std::ranges::max(effects), std::ranges::min(numbers));
    EXPECT_LT(std::ranges::max(numbers), std::ranges::min(words));
}

}  // namespace
