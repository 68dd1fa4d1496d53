// Layouts name their components' classes, so each name may stand for one class only.
#include "support/SceneTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct FirstOfTheName : Component {};
struct SecondOfTheName : Component {};

class ComponentRegistryTest : public SceneTest {};

TEST_F(ComponentRegistryTest, ANameRegisteredTwiceKeepsItsFirstClassAndIsAnErrorAtTheNextStart) {
    // The fixture's scene goes first, so that the one made after both registrations is a fresh
    // start and can report the clash.
    scene.reset();
    // The number is that of the `Add` call directly below, so nothing may come between the two
    // lines, here or in the pair that follows.
    const int firstLine = __LINE__ + 1;
    ComponentRegistry::Add("TwiceNamed", [] { return std::unique_ptr<Component>(new FirstOfTheName); });
    const int secondLine = __LINE__ + 1;
    ComponentRegistry::Add("TwiceNamed", [] { return std::unique_ptr<Component>(new SecondOfTheName); });
    scene = std::make_unique<Scene>();

    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("TwiceNamed"),
                                                HasSubstr(fmt::format("ComponentRegistryTest.cpp:{}", firstLine)),
                                                HasSubstr(fmt::format("ComponentRegistryTest.cpp:{}", secondLine)))));
    // The second registration must not have replaced the first: the cast gives null for an object
    // of the other class.
    EXPECT_TRUE(dynamic_cast<FirstOfTheName*>(ComponentRegistry::Make("TwiceNamed").get()));
    scene.reset();
    scene = std::make_unique<Scene>();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "reported once";
}

}  // namespace
