// The server's endpoints come from the descriptions that the game shares, each path once.
#include <gmock/gmock.h>

#include <set>

#include "backend/rules/Call.h"

namespace Backend {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Only fills the handler's place in a second registration; no test calls it.
void DoNothing(Call&) {}

// These descriptions are skipped below, as they are not expected among the registered endpoints.
bool IsAnsweredByTheServerItself(const Api::Endpoint& description) {
    return description.method == Api::Method::Get || description.Name() == "GetTableList";
}

TEST(EndpointTest, EveryDescribedRequestHasItsEndpoint) {
    const std::vector<std::string_view> paths = Endpoint::Paths();
    std::set<std::string_view> served(paths.begin(), paths.end());
    for (const Api::Endpoint& description : Api::All()) {
        if (IsAnsweredByTheServerItself(description)) continue;
        // erase returns how many paths it removed, so one that nothing serves, or that an earlier
        // description already took out, gives 0 and fails.
        EXPECT_TRUE(served.erase(description.path)) << "nothing answers " << description.path;
    }
    EXPECT_THAT(served, IsEmpty()) << "answered twice";
}

TEST(EndpointTest, ASecondEndpointAtAPathIsRefusedAndNamedBesideTheFirst) {
    const std::string_view path = Api::Named("LevelHero").path;
    const Endpoint* first = Endpoint::Find(path);
    ASSERT_TRUE(first);
    EXPECT_NO_THROW(Endpoint::CheckRegistry());
    {
        // Constructing an endpoint registers it and the end of the scope takes it out again, which
        // the checks after the block rely on. While both exist, lookup keeps giving the first, and
        // only CheckRegistry reports the clash.
        const Endpoint second(Api::Named("LevelHero"), DoNothing);
        EXPECT_EQ(Endpoint::Find(path), first) << "the second replaced the first";
        EXPECT_THAT([] { Endpoint::CheckRegistry(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("/v0/user/LevelHero"), HasSubstr("MainHero.cpp"),
                                                            HasSubstr("EndpointTest.cpp"))));
    }
    EXPECT_EQ(Endpoint::Find(path), first);
    EXPECT_NO_THROW(Endpoint::CheckRegistry());
}

TEST(EndpointTest, AHandlerReadsOnlyTheKeysThatItsDescriptionNames) {
    const Value body{{"UserIDX", 7}, {"Count", 2}, {"Index", 3}};
    const Params params(body, &Api::Named("LevelHero"));
    EXPECT_EQ(params.Int("UserIDX"), 7);
    EXPECT_EQ(params.Int("Count"), 2);
    // The body does hold Index, so the error comes from the description of LevelHero, which lacks
    // that key. Read without a description further down, the same body gives 3.
    EXPECT_THAT([&] { params.Int("Index"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("LevelHero"), HasSubstr("\"Index\""))));
    // What the game describes but leaves out is the game's fault, and refused as usual.
    EXPECT_THROW(Params(Value::EmptyMap(), &Api::Named("LevelHero")).Int("Count"), Refusal);
    EXPECT_EQ(Params(body).Int("Index"), 3) << "an entry of a list has no description";
}

TEST(EndpointTest, ABlankReplyCarriesTheDescribedKeysInOrder) {
    const Endpoint* levelSoul = Endpoint::Find(Api::Named("LevelSoul").path);
    ASSERT_TRUE(levelSoul);
    // LACK_GOLD is written as its number, 20, and the other described keys follow as null.
    // Comparing the whole text also pins their order, which a comparison key by key would miss.
    EXPECT_EQ(levelSoul->BlankReply(Result::LACK_GOLD).ToJson(),
              R"({"ResultType":20,"ResultDatas":null,"Index":null,"Level":null,"Count":null})");
}

}  // namespace
}  // namespace Backend
