/*
 * Checks that two kinds of pool hand returned objects out again instead of making new ones. One
 * keeps plain shared objects, and the other keeps components on nodes, copied from one template
 * per key and placed under a list node.
 */
#include "framework/pools/ClassPool.h"
#include "framework/pools/FieldObjectPool.h"
#include "support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(ClassPool, ReusesReturnedObjectsWhateverTheOrder) {
    ClassPoolUnit<int> pool;
    const auto first = pool.Pop();
    const auto second = pool.Pop();
    pool.Push(first);
    EXPECT_EQ(pool.Pop(), first);

    // The pool also accepts an object that it never made. The comparison is by pointer, so three
    // equal zeros cannot pass for one another.
    const auto stranger = std::make_shared<int>();
    for (const auto& object : {first, second, stranger}) pool.Push(object);
    EXPECT_THAT((std::vector{pool.Pop(), pool.Pop(), pool.Pop()}), UnorderedElementsAre(first, second, stranger));
}

class FieldObjectPoolTest : public SceneTest {
protected:
    enum class Kind { Small, Large };
    struct Cell : Component {};

    Node* Template(const std::string& name) {
        // Captures the name by value, because the recipe keeps this function and calls to it can
        // come after Template has returned.
        const auto build = [name] {
            auto node = std::make_unique<Node>(name);
            node->AddComponent<Cell>();
            return node;
        };
        Node& node = Root().AddChild(build());
        node.SetRecipe(std::make_shared<Node::Recipe>(Node::Recipe{name, build}));
        return &node;
    }
};

TEST_F(FieldObjectPoolTest, EachKeyCopiesAndReusesItsOwnTemplate) {
    FieldObjectListPool<Kind, Cell, 2> pool({Template("Small"), Template("Large")});
    Node& list = Root().AddChild("List");
    ASSERT_TRUE(pool.Init(list));

    Cell* large = pool.Pop(Kind::Large);
    EXPECT_EQ(large->GetNode().Name(), "Large");
    pool.Push(Kind::Large, *large);
    // A large cell is waiting in the pool at this point, yet a small one is asked for, which shows
    // that keys do not share returned objects. The next pop reuses the large cell, so the list
    // ends with two children and not three.
    Cell* small = pool.Pop(Kind::Small);
    EXPECT_EQ(pool.Pop(Kind::Large), large);
    EXPECT_THAT(pool.Objects(), ElementsAre(small, large));
    EXPECT_EQ(list.ChildCount(), 2);
}

TEST_F(FieldObjectPoolTest, AKeyWithoutATemplateIsReported) {
    FieldObjectListPool<Kind, Cell, 2> pool({Template("Small")});
    EXPECT_FALSE(pool.Init(Root()));
    EXPECT_EQ(pool.Pop(Kind::Large), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("PoolList Count not matched", "PoolList Pop : Invalid Index"));
}

}  // namespace
