#include <numeric>

#include "engine/net/HttpClient.h"
#include "support/GameTest.h"

namespace {

struct PlayTimeReport {
    DateTime sent;
    int seconds;
};

// The server counts no more than the seconds that passed between two reports, so a game that reports too much shows
// nothing there: what the game sends is what must hold. Each report covers the time since the one before it, in
// whole seconds, and the part of a second left over goes into the next, so that the reports add up to the time
// played however often the player opens the quests.
TEST_F(GameTest, PlayTimeReportsAddUpToTheTimePlayed) {
    constexpr int kReports = 7;
    constexpr double kSecondsBetween = 2.3;

    SignIn();
    std::vector<PlayTimeReport> reports;
    Lifetime watch;
    HttpClient::Current().OnSend.Subscribe(watch, [&](const HttpRequest& request) {
        if (request.url.find("/UpdateUserQuestCount") == std::string::npos) return;
        reports.push_back({UtcNow(), Value::FromMessagePack(request.body)["Count"].AsInt()});
    });
    for (int i = 0; i < kReports; ++i) {
        Wait(kSecondsBetween);
        Open("PopupQuest");
        WaitForRequests();
        ClosePopups();
    }

    ASSERT_EQ(reports.size(), size_t{kReports});
    // The first report covers the time before the watch began.
    const double played = (reports.back().sent - reports.front().sent).TotalSeconds();
    const int reported = std::accumulate(reports.begin() + 1, reports.end(), 0,
                                         [](int sum, const PlayTimeReport& report) { return sum + report.seconds; });
    EXPECT_NEAR(reported, played, 1);
}

}  // namespace
