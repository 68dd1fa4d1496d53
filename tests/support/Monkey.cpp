/*
 * Plays the game at random while making some of its requests fail, and checks at intervals that
 * the player can still get on. Play repeats a random move and a short step, signs in again if the
 * game was left, and calls CheckForDeadEnd. The subscription held by `faults_` is dropped before
 * signing in or checking and set up again afterwards.
 */
#include "support/Monkey.h"

#include "battle/controller/InGameController.h"
#include "engine/host/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Control.h"
#include "framework/screens/UIHelper.h"
#include "support/GameHarness.h"

namespace {

constexpr int kMovesBetweenChecks = 150;
constexpr double kLongFrame = 0.1;
// With frames of 0.1 s this makes 60 seconds of game time.
constexpr int kFramesOfPatience = 600;
// Entries listed twice are drawn twice as often.
constexpr const char* kFaults[] = {"timeout", "garbage", "status 500", "result 1", "result 1", "garbage"};

// An inactive node hides its whole subtree, so the walk does not go below it.
void CollectControls(const Node& node, std::vector<const Node*>& controls) {
    if (!node.ActiveSelf()) return;
    if (node.GetComponent<Control>()) controls.push_back(&node);
    for (int i = 0; i < node.ChildCount(); ++i) CollectControls(node.Child(i), controls);
}

}  // namespace

void Monkey::Play(int moves) {
    // A guest may try to link the one local profile, which the first account holds.
    game_.Errors().Tolerate("The credential is already in use");
    WatchRequests();
    for (int move = 1; move <= moves; ++move) {
        try {
            Move();
            game_.Step(random_.Range(0.02f, 0.3f));
            if (Application::Current().QuitRequested() || !GameRoot::Instance().IsGameLoaded()) ReturnToTheGame();
            // With 400 moves the check runs after moves 150, 300 and 400.
            if (move % kMovesBetweenChecks == 0 || move == moves) CheckForDeadEnd();
        } catch (const std::exception& error) {
            // Adds the number of the move to the message, which tells how far the run had come.
            Fail("At move {}: {}", move, error.what());
        }
    }
    faults_.Renew();
}

void Monkey::Move() {
    // The bounds are cumulative: a roll of 86 is past 84 but below 88, so it taps an arbitrary
    // point.
    const int roll = random_.Range(0, 100);
    if (roll < 84) return TapAControl();
    if (roll < 88) return game_.TapAt(AnyPoint());
    if (roll < 97) return Drag();
    if (roll < 99) return game_.Type("<b>é한{0}");
    game_.Back();
}

void Monkey::TapAControl() {
    std::vector<const Node*> controls;
    CollectControls(GameRoot::Instance().GetNode(), controls);
    random_.Shuffle(controls);
    for (const Node* control : controls) {
        const Vec2 point = control->WorldRect().Center();
        // A control covered at its centre by another is passed over, since the tap would reach the
        // other one. If none qualifies, the move does nothing.
        if (NodeQuery::ControlAt(point) == control) return game_.TapAt(point);
    }
}

void Monkey::Drag() {
    for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Move, PointerEvent::Kind::Up}) {
        // Each event gets its own random point, so the pointer is usually released far from where
        // it went down.
        game_.Send(PointerEvent{kind, AnyPoint()});
    }
}

Vec2 Monkey::AnyPoint() {
    return {random_.Range(-360.f, 360.f), random_.Range(-640.f, 640.f)};
}

void Monkey::WatchRequests() {
    faults_.Renew();
    HttpClient::Current().OnSend.Subscribe(faults_, [this](const HttpRequest& request) {
        // The address is tested first, so other requests draw no random number.
        if (request.url.find("/v0/user/") == std::string::npos || random_.NextFloat() >= faultChance_) return;
        game_.FailRequestBeingSent(kFaults[random_.Range(0, static_cast<int>(std::size(kFaults)))]);
    });
}

void Monkey::ReturnToTheGame() {
    // Faults stop before the outstanding requests are awaited, so that none is injected into the
    // new sign-in.
    faults_.Renew();
    game_.WaitForRequests();
    GameRoot::Instance().UISystem().ClosePopupAll();
    game_.SignIn({.popups = true});
    WatchRequests();
}

void Monkey::CheckForDeadEnd() {
    faults_.Renew();
    for (int frame = 0; frame < kFramesOfPatience; ++frame) {
        if (Application::Current().QuitRequested() || !GameRoot::Instance().IsGameLoaded()) ReturnToTheGame();
        Zun::UISystem& screens = GameRoot::Instance().UISystem();
        if (!screens.IsLocked() && !game_.IsVisible("PageLoading")) {
            // An unlocked, loaded and unpaused game is the proof of no dead end. While it is
            // paused, the back button is tried once per frame.
            if (!InGameController::Instance().IsPause) return WatchRequests();
            screens.ClosePopupBackBtn();
        }
        game_.Step(kLongFrame);
    }
    Fail("A dead end:\n{}", NodeQuery::Tree(GameRoot::Instance().UISystem().UIRoot()));
}
