/*
 * Plays a parsed scenario: it sends input to the Application, advances it by whole frames and
 * compares the Director, the audio, the log and the labels with what a step expects. The runner
 * installs itself as the log sink when constructed, so it must exist before any start-up line that
 * an expectation should see. run first notes which log texts matter, then stops at the first step
 * that fails.
 */
#include "engine/scenario/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/audio/recording/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scenario/AudioExpectation.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace engine {

// The sink captures this, so the runner must stay at one address until its destructor clears the
// sink. An empty directory falls back to shots.
ScenarioRunner::ScenarioRunner(Application& app, std::string shotsDir)
    : app_(app), shotsDir_(shotsDir.empty() ? "shots" : std::move(shotsDir)) {
    // Show every line, and note it for the expectations.
    setLogSink([this](LogLevel level, std::string_view line) {
        note(line);
        const char* prefix = level == LogLevel::Info ? "[INFO] " : level == LogLevel::Error ? "[ERROR] " : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    });
}

ScenarioRunner::~ScenarioRunner() {
    setLogSink({});
}

// Until the scenario is known every line is kept; from then on only which of its expected texts
// have appeared, so a long run holds no growing log.
void ScenarioRunner::note(std::string_view line) {
    if (!watching_) {
        startLines_.emplace_back(line);
        return;
    }
    // seen latches: a later line without the text does not reset it.
    for (auto& w : watched_)
        w.seen = w.seen || line.find(w.text) != std::string_view::npos;
}

// Collects the texts of the log steps, one entry for equal texts, then replays the lines logged
// before the run so that they count too.
void ScenarioRunner::watch(const Scenario& scenario) {
    for (const auto& step : scenario.steps) {
        const bool readsLog =
            step.kind == ScenarioStep::Kind::ExpectLog || step.kind == ScenarioStep::Kind::ExpectNoLog;
        if (readsLog && std::none_of(watched_.begin(), watched_.end(),
                                     [&](const auto& w) { return w.text == step.text; }))
            watched_.push_back({step.text, false});
    }
    // Must be set before the replay: otherwise note would append to startLines_ while the loop
    // walks it.
    watching_ = true;
    for (const auto& line : startLines_)
        note(line);
    startLines_ = {};
}

bool ScenarioRunner::seen(const std::string& text) const {
    for (const auto& w : watched_)
        if (w.text == text)
            return w.seen;
    return false;
}

// Stops early when the game ends, so a wait cut short still passes; a following step then fails
// unless it reads the log or the exit.
void ScenarioRunner::frames(int count) {
    for (int i = 0; i < count && !Director::instance().hasEnded(); ++i)
        app_.frame();
}

// A label of the scene, itself and every parent visible, whose text contains the text.
static bool labelShowing(Scene* scene, const std::string& text) {
    if (!scene)
        return false;
    std::vector<Node*> nodes;
    scene->collectInDrawOrder(nodes);
    // Nodes of other types cast to null and are passed over. A label faded to opacity 0 does not
    // count as showing.
    return std::any_of(nodes.begin(), nodes.end(), [&](Node* n) {
        const auto* label = dynamic_cast<const Label*>(n);
        return label && label->isRunning() && label->isVisibleInTree() && label->getDisplayedOpacity() > 0 &&
               label->getString().find(text) != std::string::npos;
    });
}

static int framesFor(float seconds) {
    return static_cast<int>(std::lround(seconds / Application::kStep));
}

bool ScenarioRunner::runStep(const ScenarioStep& s, std::string& failure) {
    using K = ScenarioStep::Kind;
    auto& director = Director::instance();
    // These can still be judged after the end; input, screenshot, scene, text and audio steps
    // cannot.
    const bool readsOnly = s.kind == K::ExpectExit || s.kind == K::ExpectLog || s.kind == K::ExpectNoLog;
    if (director.hasEnded() && !readsOnly) {
        failure = "the game has ended";
        return false;
    }
    switch (s.kind) {
        case K::Wait:
            frames(framesFor(s.numbers[0]));
            return true;
        case K::Tap:
            // The frame in between lets the game run once with the finger down before it lifts.
            app_.touchBegan({s.numbers[0], s.numbers[1]});
            frames(1);
            app_.touchEnded({s.numbers[0], s.numbers[1]});
            frames(1);
            return true;
        case K::Drag: {
            const Vec2 a{s.numbers[0], s.numbers[1]}, b{s.numbers[2], s.numbers[3]};
            // At least one move, so a drag of 0 seconds still reaches its end point.
            const int n = std::max(1, framesFor(s.numbers[4]));
            app_.touchBegan(a);
            frames(1);
            for (int i = 1; i <= n; ++i) {
                // With 4 frames from x 0 to 100 the moves go to 25, 50, 75 and 100; counting from
                // 1 avoids a move to where the finger already is.
                const float t = static_cast<float>(i) / n;
                app_.touchMoved(a + (b - a) * t);
                frames(1);
            }
            app_.touchEnded(b);
            frames(1);
            return true;
        }
        case K::Back:
            app_.key("back");
            frames(1);
            return true;
        case K::Background:
            app_.enterBackground();
            frames(1);
            return true;
        case K::Foreground:
            app_.enterForeground();
            frames(1);
            return true;
        case K::Shot:
            if (!app_.screenshot(shotsDir_ + "/" + s.text + ".png")) {
                failure = "screenshot failed";
                return false;
            }
            return true;
        case K::ExpectScene: {
            Scene* scene = director.getRunningScene();
            const std::string name = scene ? scene->getName() : "(none)";
            if (name != s.text) {
                failure = "expected scene '" + s.text + "', running '" + name + "'";
                return false;
            }
            return true;
        }
        case K::ExpectMusic:
        case K::ExpectEffect:
            return expectAudio(s, failure);
        case K::Alert:
            if (!Device::instance().answerPendingAlert(static_cast<int>(s.numbers[0]))) {
                failure = "no alert waits for an answer";
                return false;
            }
            frames(1);
            return true;
        case K::ExpectLog:
        case K::ExpectNoLog: {
            const bool found = seen(s.text);
            // One test serves both kinds: it fails when an unwanted text was found or a wanted one
            // is absent. expect-no-log covers the log up to this step, not what follows.
            if (found != (s.kind == K::ExpectLog)) {
                failure = (found ? "unexpected log line: " : "no log line contains: ") + s.text;
                return false;
            }
            return true;
        }
        case K::ExpectText:
        case K::ExpectNoText:
            // With no running scene nothing shows, so expect-no-text passes.
            if (labelShowing(director.getRunningScene(), s.text) != (s.kind == K::ExpectText)) {
                failure =
                    (s.kind == K::ExpectText ? "no label on screen shows: " : "a label on screen shows: ") +
                    s.text;
                return false;
            }
            return true;
        case K::ExpectExit:
            if (!director.hasEnded()) {
                failure = "the game is still running";
                return false;
            }
            return true;
    }
    return true;
}

bool ScenarioRunner::expectAudio(const ScenarioStep& s, std::string& failure) {
    // The cast gives null when another Audio implementation is installed, and the step then fails,
    // even for none.
    const auto* audio = dynamic_cast<const RecordingAudio*>(&Audio::instance());
    if (!audio) {
        failure = "the audio is not recorded";
        return false;
    }
    const auto channel = s.kind == ScenarioStep::Kind::ExpectMusic ? AudioExpectation::Channel::Music
                                                                   : AudioExpectation::Channel::Effect;
    if (auto why = AudioExpectation::mismatch(*audio, channel, s.text)) {
        failure = *why;
        return false;
    }
    return true;
}

int ScenarioRunner::run(const Scenario& scenario) {
    // Comes before the first step, so that lines logged during the steps are matched as they
    // arrive.
    watch(scenario);
    for (const auto& step : scenario.steps) {
        std::string failure;
        if (!runStep(step, failure)) {
            std::fprintf(stderr, "scenario failed at line %d: %s\n", step.line, failure.c_str());
            return 1;
        }
    }
    std::fprintf(stderr, "scenario passed: %zu steps\n", scenario.steps.size());
    return 0;
}

}  // namespace engine
