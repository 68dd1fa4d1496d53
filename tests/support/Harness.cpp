/*
 * Drives a scene frame by frame on a virtual clock, turning taps, drags and waits into posted
 * input events and steps of that clock. Game time moves only in Step, which the waits and the
 * input methods all reach, so each of them runs real frames and meets the error check that ends
 * each step. The scene, its data folder and the window are replaced separately: ResetScene renews
 * the first two and keeps the window, while a change of display or renderer closes the window and
 * keeps the scene. The window opens on first need, and what it drew is added to totals as it
 * closes, which Finish reads at the end.
 */
#include "support/Harness.h"

#include "engine/host/Application.h"
#include "engine/host/LeakExemption.h"
#include "engine/host/MainLoop.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Layouts.h"

namespace {

/// Real seconds that a frame waits for the server, as a rule and when requests may time out.
constexpr double kAnswerPatience = 60;
constexpr double kBriefPatience = 0.005;
constexpr double kQuitSeconds = 0.5;
constexpr int kDragFrames = 12;
constexpr double kDragRestSeconds = 0.3;

[[noreturn]] void FailUnreachable(const Node& node) {
    const Vec2 centre = node.WorldRect().Center();
    const Node* cover = NodeQuery::ControlAt(centre);
    Fail("{} at ({:.0f}, {:.0f}) is out of view or covered; a press there reaches {}", node.Describe(), centre.x,
         centre.y, cover ? cover->Describe() : "nothing");
}

}  // namespace

Harness::Harness(std::filesystem::path dataFolder) : keptData_(std::move(dataFolder)) {
    ResetScene();
}

Harness::~Harness() = default;

// The scene goes first, so that errors logged while it is torn down still reach the last check.
// The window must close before the counts are compared, since CloseWindow is what adds its frames
// to them.
void Harness::Finish() {
    scene_.reset();
    errors_.Finish();
    CloseWindow();
    // A run that shows its frames with the check on is there to check what was kept: one that never drew from a
    // kept texture has checked nothing.
    if (presentsFrames_ && checksKeptDrawing_ && keptFramesChecked_ == 0)
        Fail("Of the {} frames drawn, none drew from a kept texture, so none was checked", framesDrawn_);
}

// The counts live in the window's renderer, so they are read before the window is destroyed. Does
// nothing when no window is open.
void Harness::CloseWindow() {
    if (!window_) return;
    framesDrawn_ += window_->GetRenderer().GetBatcher().FramesDrawn();
    keptFramesChecked_ += window_->GetRenderer().GetBatcher().KeptFramesChecked();
    window_.reset();
}

Node& Harness::Ui() {
    if (!ui_) {
        ui_ = &Root().AddChild("TestCanvas");
        ui_->AddComponent<Canvas>();
    }
    return *ui_;
}

Node& Harness::ShowLayout(std::string_view name) {
    Node& node = name.ends_with(".xml") ? Ui().AddChild(Layouts::BuildFromText(Files::Read(name).value_or(""), name))
                                        : Layouts::Load(name, Ui());
    node.SetActive(true);
    Step();
    return node;
}

void Harness::Quit() {
    Application::Current().OnQuit.Emit();
    Wait(kQuitSeconds);
    ResetScene();
}

// The old scene is destroyed before its data folder is replaced, and the new one is made after, so
// no scene runs without a folder. The clock and the random sequence run on from where they were.
void Harness::ResetScene() {
    scene_.reset();
    data_.emplace(DataPath());
    scene_.emplace();
    if (presentsFrames_) StartPresenting();
}

// The wall clock moves before BeforeFrame and the scene run, so both see the new time.
void Harness::Step(double seconds) {
    AwaitAnswers();
    now_ = now_ + TimeSpan::FromTicks(std::llround(seconds * TimeSpan::kTicksPerSecond));
    BeforeFrame();
    scene_->Step(seconds);
    errors_.Check();
}

void Harness::Wait(double seconds) {
    // The tolerance keeps the rounding left by repeated subtraction from adding a frame: 0.5 s
    // runs 30 frames, not 31. Zero seconds runs none, and a part of a frame counts as a whole one.
    for (double left = seconds; left > Time::kTolerance; left -= kFrameSeconds) Step();
}

void Harness::WaitAtFewFrames(double seconds) {
    // The last frame is cut short, so the time passed is what was asked: 0.6 s runs as 0.25, 0.25
    // and 0.1.
    for (double left = seconds; left > Time::kTolerance; left -= kSlowFrameSeconds)
        Step(std::min(left, kSlowFrameSeconds));
}

void Harness::WaitUntil(const std::function<bool()>& done, std::string_view what, double seconds) {
    // The condition is tested before the first frame and once more after the last, so one that
    // already holds costs no time.
    for (double left = seconds; !done(); left -= kFrameSeconds) {
        if (left <= 0) Fail("Waited {} s in vain for {}", seconds, what);
        Step();
    }
}

Node& Harness::WaitFor(std::string_view path, double seconds) {
    WaitUntil([&] { return IsVisible(path); }, path, seconds);
    return Find(path);
}

Node& Harness::Find(std::string_view path) const {
    const std::vector<Node*> matches = NodeQuery::FindVisible(path);
    if (matches.empty()) Fail("{} {}", path, Root().Find(path) ? "is hidden" : "does not exist");
    return *matches.front();
}

std::string Harness::TextOf(std::string_view path) const {
    const std::vector<std::string> texts = NodeQuery::Texts(Find(path));
    return texts.empty() ? "" : texts.front();
}

void Harness::SetWindowSize(WindowSize size) {
    if (window_ && !onDisplay_ && (size.width > drawable_.width || size.height > drawable_.height))
        Fail("The window opened at {}x{} off screen cannot draw at {}x{}: let it grow to that before it opens",
             drawable_.width, drawable_.height, size.width, size.height);
    windowSize_ = size;
    if (window_) window_->Resize(size);
}

void Harness::UseDisplay() {
    onDisplay_ = true;
    CloseWindow();
    if (presentsFrames_) StartPresenting();
}

void Harness::UseRenderer(std::string name) {
    renderer_ = std::move(name);
    CloseWindow();
    if (presentsFrames_) StartPresenting();
}

Window& Harness::GetWindow() {
    if (window_) return *window_;
    const LeakExemption graphicsDriver;
    // SDL's off-screen GL surface keeps the size that the window is opened at, so a window that is to grow opens at
    // its largest and shrinks at once. A window on the display grows as a player's does.
    drawable_ = windowSize_;
    if (!onDisplay_) {
        // Each side takes the larger value on its own: a 540x960 window that may grow to 960x540
        // opens at 960x960.
        drawable_ = {std::max(windowSize_.width, largestWindowSize_.width),
                     std::max(windowSize_.height, largestWindowSize_.height)};
    }
    window_.emplace(WindowOptions{.size = drawable_, .offscreen = !onDisplay_, .renderer = renderer_});
    // SDL takes the renderer named only as a hint, and falls back to another where it cannot make that one.
    if (const std::string opened = window_->RendererName(); !renderer_.empty() && opened != renderer_) {
        // Closed before failing, or a later call would return the window with the wrong renderer.
        window_.reset();
        Fail("The window was to draw with SDL's {} renderer, but it opened with {}", renderer_, opened);
    }
    if (drawable_.width != windowSize_.width || drawable_.height != windowSize_.height) window_->Resize(windowSize_);
    window_->GetRenderer().CheckKeptDrawing(checksKeptDrawing_);
    window_->GetRenderer().LetAtlasPagesGoEachFrame(laysAtlasAnew_);
    return *window_;
}

void Harness::LayAtlasAnewEachFrame(bool anew) {
    laysAtlasAnew_ = anew;
    if (window_) window_->GetRenderer().LetAtlasPagesGoEachFrame(anew);
}

void Harness::PresentFrames() {
    // A repeated call changes nothing, as frames are already being shown.
    if (!std::exchange(presentsFrames_, true)) StartPresenting();
}

void Harness::StartPresenting() {
    presenting_.Renew();
    ::PresentFrames(GetWindow(), presenting_);
}

Bitmap Harness::Capture() {
    const LeakExemption graphicsDriver;
    Bitmap frame = GetWindow().Capture();
    errors_.Check();
    return frame;
}

void Harness::Tap(const Node& node) {
    if (!NodeQuery::IsVisible(node)) Fail("{} is hidden", node.Describe());
    const std::optional<Vec2> point = NodeQuery::ReachablePoint(node);
    if (!point) FailUnreachable(node);
    TapAt(*point);
}

void Harness::DragAt(Vec2 start, Vec2 distance) {
    // Frame is a float, so the division keeps its fraction: a drag of 120 units moves 10 a frame
    // and the last move lands on the full distance.
    Send(PointerEvent{PointerEvent::Kind::Down, start});
    for (float frame = 1; frame <= kDragFrames; ++frame)
        Send(PointerEvent{PointerEvent::Kind::Move, start + distance * (frame / kDragFrames)});
    Wait(kDragRestSeconds);
    Send(PointerEvent{PointerEvent::Kind::Up, start + distance});
}

// Each event gets a frame of its own, so a tap is a press in one frame and a release in the next.
void Harness::Send(const InputEvent& event) {
    InputEvents::Current().Post(event);
    Step();
}

Vec2 Harness::PointOn(std::string_view path) const {
    // Passes over visible matches that are covered, where Find would take the first. If none can
    // be reached, Find reports a path with nothing visible, and otherwise the first match is
    // named.
    for (const Node* node : NodeQuery::FindVisible(path)) {
        if (const std::optional<Vec2> point = NodeQuery::ReachablePoint(*node)) return *point;
    }
    FailUnreachable(Find(path));
}

void Harness::HoldAt(Vec2 point, double seconds) {
    Send(PointerEvent{PointerEvent::Kind::Down, point});
    Wait(seconds);
    Send(PointerEvent{PointerEvent::Kind::Up, point});
}

void Harness::AwaitAnswers() const {
    // The patience is real time spent in each frame: when requests may time out, a 30 s wait of
    // 1800 frames spends at most about 9 real seconds here.
    const bool answered = HttpClient::Current().WaitForAnswers(requestsMayTimeOut_ ? kBriefPatience : kAnswerPatience);
    if (!answered && !requestsMayTimeOut_) Fail("A request got no answer in {} real seconds", kAnswerPatience);
}
