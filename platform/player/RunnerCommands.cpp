// The runner's own commands: frames and time, touches and gestures, keys and text, presses on
// interface objects, expectations and screenshots.
#include "platform/engine/Clickable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/player/CommandTable.h"
#include "platform/player/ScriptArguments.h"
#include "platform/player/ScriptRunner.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <memory>

namespace player {

using engine::Engine;
using engine::Vector2;
using Steps = std::vector<ScriptStep>;

namespace {

// Also serves as the upper bound for N in press-first.
constexpr int kMaxFrames = 10000000;
constexpr double kMaxSeconds = 86400;

// The point is taken when the script line is handled, and the tap built from it keeps that point
// even if the object moves before the finger goes down.
Vector2 CentreOf(engine::GameObject* object) {
    engine::RectTransform* rect = object->rectTransform();
    if (!rect) throw ScriptError("'" + object->transform()->Path() + "' is not an interface object");
    return rect->WorldRect().center();
}

// Three frames: finger down, finger up, then an empty one in which the app can react to the
// release before the script goes on. The point is captured by value because the steps run after
// the handler has returned.
Steps TapAt(Vector2 p) {
    return {{[p](Engine& e) { e.input().FingerDown(0, p); }, {}},
            {[p](Engine& e) { e.input().FingerUp(0, p); }, {}},
            {{}, {}}};
}

// Reads two neighbouring arguments, i and i + 1. The last flag tells Coordinate which screen side
// a percentage refers to, so "50% 50%" is the middle of the screen.
Vector2 Point(const ScriptCall& call, size_t i, const char* x, const char* y) {
    return {Coordinate(call.args, i, x, false), Coordinate(call.args, i + 1, y, true)};
}

Steps Drag(const ScriptCall& call) {
    Vector2 a = Point(call, 0, "x1", "y1");
    Vector2 b = Point(call, 2, "x2", "y2");
    // Zero is accepted but raised to 1, so that the finger makes at least one move before it
    // lifts; otherwise it would go down at one point and up at another with nothing between.
    int frames = std::max(1, Count(call.args, 4, "frames", 0, kMaxGestureFrames));
    Steps steps;
    steps.push_back({[a](Engine& e) { e.input().FingerDown(0, a); }, {}});
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 to `frames` skips the start point, already sent by FingerDown, and ends
        // on b itself. From x = 100 to 200 in 4 frames, the moves go to 125, 150, 175 and 200.
        Vector2 p = a + (b - a) * (static_cast<float>(i) / static_cast<float>(frames));
        steps.push_back({[p](Engine& e) { e.input().FingerMove(0, p); }, {}});
    }
    steps.push_back({[b](Engine& e) { e.input().FingerUp(0, b); }, {}});
    steps.push_back({});
    return steps;
}

// Two fingers around a centre: `pinch` moves them apart or together, `twist` turns them.
Steps TwoFingers(const ScriptCall& call, bool pinch) {
    Vector2 c = Point(call, 0, "x", "y");
    double from = pinch ? Number(call.args, 2, "from", 0, kMaxCoordinate) : 0;
    double to = pinch ? Number(call.args, 3, "to", 0, kMaxCoordinate) : 0;
    double degrees = pinch ? 0 : Number(call.args, 2, "degrees", -kMaxCoordinate, kMaxCoordinate);
    // The frame count follows the gesture's own arguments: pinch has two distances before it, so
    // it is argument 4, while twist has a single angle, so it is argument 3.
    int frames = std::max(1, Count(call.args, pinch ? 4 : 3, "frames", 0, kMaxGestureFrames));
    // Gives both finger positions at progress t, from 0 at the start to 1 at the end. It captures
    // by value since the steps keep copies of it after this function returns.
    auto fingers = [=](double t) {
        // FROM and TO are distances between the fingers, so each finger sits half of that from the
        // centre. A pinch from 100 to 300 at t = 0.5 is 200 apart, 100 to each side. A twist keeps
        // a fixed 100 pixels from the centre.
        double half = pinch ? (from + (to - from) * t) / 2 : 100.0;
        double angle = pinch ? 0 : degrees * t * engine::Mathf::Deg2Rad;
        // The fingers are opposite each other at c - d and c + d, so the centre stays put. A pinch
        // has angle 0 and moves along the x axis; a twist of 90 degrees at t = 0.5 has turned 45,
        // putting d near (70.7, 70.7).
        Vector2 d(std::cos(angle) * half, std::sin(angle) * half);
        return std::pair<Vector2, Vector2>{c - d, c + d};
    };
    Steps steps;
    steps.push_back({[fingers](Engine& e) {
                         auto [p0, p1] = fingers(0);
                         e.input().FingerDown(0, p0);
                         e.input().FingerDown(1, p1);
                     },
                     {}});
    for (int i = 1; i <= frames; ++i) {
        double t = static_cast<double>(i) / frames;
        steps.push_back({[fingers, t](Engine& e) {
                             auto [p0, p1] = fingers(t);
                             e.input().FingerMove(0, p0);
                             e.input().FingerMove(1, p1);
                         },
                         {}});
    }
    // Lifts both fingers where the last move (t = 1) left them, so the release adds no movement of
    // its own.
    steps.push_back({[fingers](Engine& e) {
                         auto [p0, p1] = fingers(1);
                         e.input().FingerUp(0, p0);
                         e.input().FingerUp(1, p1);
                     },
                     {}});
    steps.push_back({});
    return steps;
}

} // namespace

void AddRunnerCommands(CommandTable& t) {
    t.Add({"frames", "N", "let N frames pass", [](const ScriptCall& call) -> Steps {
               int n = Count(call.args, 0, "frame count", 0, kMaxFrames);
               // A step's `until` is checked only after its frame has run, so even a single step
               // would let one frame pass; zero frames therefore means no step at all.
               if (n == 0) return {};
               // The count lives behind a shared pointer because the lambda is const and
               // std::function may copy it; every copy then advances the same number. For N = 3
               // the check gives false, false, true.
               auto seen = std::make_shared<int>(0);
               return {{{}, [seen, n](Engine&) { return ++*seen >= n; }}};
           }});
    t.Add({"wait", "SECONDS", "let SECONDS of game time pass", [](const ScriptCall& call) -> Steps {
               double seconds = Number(call.args, 0, "seconds", 0, kMaxSeconds);
               // Filled in when the step starts, not when the line is read, so the wait is
               // measured from the game time at that moment; -1 is only a placeholder until then.
               auto end = std::make_shared<double>(-1);
               // The check allows a microsecond of slack: game time is a sum of frame times such
               // as 1/60, and rounding could leave it a hair short of the end and cost an extra
               // frame.
               return {{[end, seconds](Engine& e) { *end = e.time().time + seconds; },
                        [end](Engine& e) { return e.time().time + 1e-6 >= *end; }}};
           }});
    t.Add({"tap", "X Y", "a finger down and up (pixels from the lower left, or 50% of the screen)",
           [](const ScriptCall& call) { return TapAt(Point(call, 0, "x", "y")); }});
    t.Add(
        {"drag", "X1 Y1 X2 Y2 FRAMES", "a finger moved from one point to another over FRAMES frames", Drag});
    t.Add({"pinch", "X Y FROM TO FRAMES", "two fingers around (X, Y), FROM pixels apart, moving to TO",
           [](const ScriptCall& call) { return TwoFingers(call, true); }});
    t.Add({"twist", "X Y DEGREES FRAMES", "two fingers around (X, Y) turning by DEGREES",
           [](const ScriptCall& call) { return TwoFingers(call, false); }});
    t.Add({"key", "NAME[+NAME]", "a key down and up (space, escape, return, a, ...); ctrl+v holds ctrl",
           [](const ScriptCall& call) -> Steps {
               const std::string& name = Word(call.args, 0, "key name");
               // "ctrl+v": every key goes down in one frame and up in the next, the last first.
               std::vector<engine::KeyCode> keys;
               size_t from = 0;
               while (from <= name.size()) {
                   // Searching from the second character of a part lets "+" itself be a key name:
                   // "ctrl++" splits into "ctrl" and "+". For "ctrl+v" the parts are "ctrl" (0 to
                   // 4) and "v" (5 to 6), after which `from` is 7, past the size, and the loop
                   // ends.
                   size_t plus = name.find('+', from + 1);
                   // A plus sign at the very end separates nothing, so it stays part of the last
                   // name.
                   if (plus == std::string::npos || plus + 1 >= name.size()) plus = name.size();
                   std::string part = name.substr(from, plus - from);
                   engine::KeyCode key = engine::KeyFromName(part);
                   // Names are checked while the line is being read, so an unknown one fails the
                   // line before any key has gone down.
                   if (key == engine::KeyCode::None) throw ScriptError("unknown key '" + part + "'");
                   keys.push_back(key);
                   from = plus + 1;
               }
               return {{[keys](Engine& e) {
                            for (engine::KeyCode k : keys)
                                e.input().Key(k, true);
                        },
                        {}},
                       {[keys](Engine& e) {
                            // In reverse order the modifier is still held while the other key is
                            // released, as when a person types a shortcut.
                            for (auto k = keys.rbegin(); k != keys.rend(); ++k)
                                e.input().Key(*k, false);
                        },
                        {}}};
           }});
    t.Add({"quit-request", "",
           "the window's close button, Ctrl+Q or the session's end: the app is asked to quit",
           [](const ScriptCall&) -> Steps {
               // The request is made inside a step, so it happens just before a frame; the empty
               // second step gives the app one more frame to answer it.
               return {{[](Engine&) { engine::Application::RequestQuit(); }, {}}, {{}, {}}};
           }});
    t.Add({"type", "TEXT", "text typed into the focused field", [](const ScriptCall& call) -> Steps {
               // Copied, because `call` holds only references and the step runs after the handler
               // has returned. The whole rest of the line is used, so spaces inside the text are
               // kept.
               std::string text = call.rest;
               return {{[text](Engine& e) { e.input().Text(text); }, {}}};
           }});
    t.Add({"press", "PATH", "a tap on the centre of the interface object at that scene path",
           [](const ScriptCall& call) {
               // Called only for its error when the path is missing; the lookup uses the full rest
               // of the line, as object names may contain spaces.
               Word(call.args, 0, "object path");
               engine::GameObject* object = engine::FindObjectByPath(call.rest);
               if (!object || !object->activeInHierarchy())
                   throw ScriptError("no active object at '" + call.rest + "'");
               return TapAt(CentreOf(object));
           }});
    t.Add({"press-action", "Type.Operation", "a tap on the first visible, interactable button calling it",
           [](const ScriptCall& call) {
               const std::string& action = Word(call.args, 0, "Type.Operation");
               for (engine::Component* c : call.engine.ComponentsInOrder()) {
                   auto* clickable = dynamic_cast<engine::Clickable*>(c);
                   // The cast gives null for a null entry as well as for another type, so testing
                   // `clickable` first also protects the calls on `c`.
                   if (!clickable || !c->isActiveAndEnabled() || !clickable->IsInteractable()) continue;
                   // The first match in component order wins, and later buttons calling the same
                   // operation are ignored.
                   if (clickable->ClickEvent().Calls(action)) return TapAt(CentreOf(c->gameObject()));
               }
               throw ScriptError("no visible, interactable button calls " + action);
           }});
    t.Add({"press-first", "TYPE [N]", "a tap on the N-th (from 1) active object carrying a TYPE",
           [](const ScriptCall& call) {
               const std::string& type = Word(call.args, 0, "component type");
               int n = call.args.size() > 1 ? Count(call.args, 1, "N", 1, kMaxFrames) : 1;
               int seen = 0;
               for (engine::Component* c : call.engine.ComponentsInOrder()) {
                   // The null test has to come first. Only the object must be active here: a
                   // disabled component still counts, unlike in expect-active.
                   if (!c || type != c->TypeName() || !c->gameObject()->activeInHierarchy() ||
                       c->gameObject()->IsBeingDestroyed())
                       continue;
                   // Counts matches from 1, so N = 2 skips the first and taps the second. If that
                   // object has no rect transform, CentreOf fails the line instead of trying the
                   // next one.
                   if (++seen == n) return TapAt(CentreOf(c->gameObject()));
               }
               throw ScriptError("there are only " + std::to_string(seen) + " active " + type);
           }});
    t.Add({"press-named", "NAME", "a tap on the centre of the first active interface object called NAME",
           [](const ScriptCall& call) {
               const std::string& name = Word(call.args, 0, "object name");
               for (const auto& object : call.engine.Objects()) {
                   // Objects on their way out are still in the list, so they are skipped along
                   // with inactive ones. Requiring a rect transform here lets the search pass over
                   // a scene object of the same name and go on to an interface one.
                   if (object->name() != name || !object->activeInHierarchy() || object->IsBeingDestroyed() ||
                       !object->rectTransform())
                       continue;
                   return TapAt(CentreOf(object.get()));
               }
               throw ScriptError("no active interface object named " + name);
           }});
    t.Add({"expect-scene", "NAME", "the active scene is NAME", [](const ScriptCall& call) -> Steps {
               // Checks only that a name was given; the comparison uses the full rest of the line,
               // so scene names with spaces work. Like the other expectations, it is decided as
               // the line is handled and returns no steps.
               Word(call.args, 0, "scene name");
               if (call.engine.ActiveScene().name != call.rest)
                   throw ScriptError("the active scene is '" + call.engine.ActiveScene().name + "'");
               return {};
           }});
    t.Add({"expect-active", "TYPE", "an active, enabled component TYPE exists",
           [](const ScriptCall& call) -> Steps {
               const std::string& type = Word(call.args, 0, "component type");
               for (engine::Component* c : call.engine.ComponentsInOrder())
                   if (c && type == c->TypeName() && c->isActiveAndEnabled()) return {};
               throw ScriptError("no active " + type);
           }});
    t.Add({"expect-text", "PATH TEXT", "the text label at that scene path holds TEXT (the rest of the line)",
           [](const ScriptCall& call) -> Steps {
               const std::string& path = Word(call.args, 0, "object path");
               // The text is what follows the path, spaces and all.
               std::string want = call.rest.substr(path.size());
               // Relies on the rest of the line starting with the path. "Panel/Title Hello world"
               // minus the 11 characters of the path leaves " Hello world", and this drops the
               // leading blank. If nothing follows the path, the wanted text is empty and any
               // label matches.
               want.erase(0, want.find_first_not_of(" \t"));
               engine::GameObject* object = engine::FindObjectByPath(path);
               if (!object || !object->activeInHierarchy())
                   throw ScriptError("no active object at '" + path + "'");
               auto* label = object->GetComponent<engine::Text>();
               if (!label) throw ScriptError("'" + path + "' has no text label");
               // A substring is enough, so a label reading "Score: 120" satisfies "120".
               if (label->text().find(want) == std::string::npos)
                   throw ScriptError("'" + path + "' shows '" + label->text() + "', without '" + want + "'");
               return {};
           }});
    t.Add({"expect-hidden", "PATH", "nothing active at that scene path (a closed dialog or screen)",
           [](const ScriptCall& call) -> Steps {
               const std::string& path = Word(call.args, 0, "object path");
               engine::GameObject* object = engine::FindObjectByPath(path);
               // A path that leads to no object passes too, so a dialog may be either destroyed or
               // just switched off.
               if (object && object->activeInHierarchy()) throw ScriptError("'" + path + "' is still shown");
               return {};
           }});
    t.Add({"expect-tag", "TAG", "an active object carries TAG", [](const ScriptCall& call) -> Steps {
               const std::string& tag = Word(call.args, 0, "tag");
               if (!engine::FindWithTag(tag)) throw ScriptError("no active object tagged " + tag);
               return {};
           }});
    t.Add({"expect-log", "TEXT", "a line of the log holds TEXT", [](const ScriptCall& call) -> Steps {
               // Searches all the lines the log holds, so one written long before this command
               // also counts.
               for (auto& l : engine::Debug::Lines())
                   if (l.find(call.rest) != std::string::npos) return {};
               throw ScriptError("the log has no line with '" + call.rest + "'");
           }});
    t.Add({"expect-event", "NAME", "the analytics event NAME was reported",
           [](const ScriptCall& call) -> Steps {
               if (!services::AnalyticsClient::Instance().WasReported(call.rest))
                   throw ScriptError("the event '" + call.rest + "' was not reported");
               return {};
           }});
    t.Add({"screenshot", "FILE",
           "the last drawn frame as a PNG (a window, --offscreen or the tour; not --headless)",
           [](const ScriptCall& call) -> Steps {
               if (call.rest.empty()) throw ScriptError("missing file name");
               // The runner's `screenshot` is a callable that may be unset, and calling an empty
               // std::function would throw a different error than the script's own.
               if (!call.runner.screenshot) throw ScriptError("this run cannot take screenshots");
               // Called directly instead of through a step, so no frame is requested first and the
               // picture shows what was drawn before this line.
               call.runner.screenshot(call.rest);
               return {};
           }});
}

} // namespace player
