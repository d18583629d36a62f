#include "platform/player/ScriptRunner.h"

#include "platform/engine/Clickable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/services/AnalyticsClient.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace player {

using engine::Engine;
using engine::Vector2;

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// The rest of the line after the command word, as typed.
std::string Rest(const std::string& text) {
    auto start = text.find_first_not_of(" \t");
    auto space = text.find_first_of(" \t", start);
    if (space == std::string::npos) return {};
    auto rest = text.find_first_not_of(" \t", space);
    return rest == std::string::npos ? std::string() : text.substr(rest);
}

double Number(const std::vector<std::string>& w, size_t i, const char* what) {
    if (i >= w.size()) throw ScriptError(std::string("missing ") + what);
    try {
        size_t used = 0;
        double v = std::stod(w[i], &used);
        if (used != w[i].size()) throw std::invalid_argument(w[i]);
        return v;
    } catch (const std::exception&) {
        throw ScriptError(std::string("'") + w[i] + "' is not a number (" + what + ")");
    }
}

int Count(const std::vector<std::string>& w, size_t i, const char* what) {
    double v = Number(w, i, what);
    if (v < 0 || v != std::floor(v)) throw ScriptError(std::string(what) + " must be a whole number >= 0");
    return static_cast<int>(v);
}

Vector2 CentreOf(engine::GameObject* object) {
    engine::RectTransform* rect = object->rectTransform();
    if (!rect) throw ScriptError("'" + object->transform()->Path() + "' is not an interface object");
    return rect->WorldRect().center();
}

} // namespace

ScriptRunner::ScriptRunner(std::string source, std::string name) : _name(std::move(name)) {
    std::istringstream in(source);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        auto first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        _lines.push_back({number, text.substr(first)});
    }
}

ScriptRunner ScriptRunner::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ScriptError("cannot read the script " + file.string());
    std::ostringstream s;
    s << in.rdbuf();
    return ScriptRunner(s.str(), file.filename().string());
}

void ScriptRunner::AddCommand(const std::string& name, Command command) { _extra[name] = std::move(command); }

void ScriptRunner::Fail(const Line& line, const std::string& message) {
    _error = _name + ":" + std::to_string(line.number) + ": " + line.text + ": " + message;
    _done = true;
    _steps.clear();
}

bool ScriptRunner::Advance(Engine& engine) {
    while (_steps.empty()) {
        if (_next >= _lines.size()) {
            _done = true;
            return false;
        }
        _current = &_lines[_next++];
        try {
            auto steps = Execute(*_current, engine);
            for (auto& s : steps) _steps.push_back(std::move(s));
        } catch (const std::exception& e) {
            Fail(*_current, e.what());
            return false;
        }
        if (_done) return false;
    }
    return true;
}

void ScriptRunner::BeforeFrame(Engine& engine) {
    if (_done || !Advance(engine)) return;
    Step& step = _steps.front();
    try {
        if (step.action) {
            step.action(engine);
            step.action = nullptr;
        }
    } catch (const std::exception& e) {
        Fail(*_current, e.what());
    }
}

void ScriptRunner::AfterFrame(Engine& engine) {
    if (_done || _steps.empty()) return;
    Step& step = _steps.front();
    try {
        if (!step.until || step.until(engine)) _steps.pop_front();
    } catch (const std::exception& e) {
        Fail(*_current, e.what());
        return;
    }
    // Expectations right after the last frame step are checked before the next frame.
    if (_steps.empty()) Advance(engine);
}

std::vector<ScriptRunner::Step> ScriptRunner::TapAt(Vector2 p) {
    return {{[p](Engine& e) { e.input().FingerDown(0, p); }, {}},
            {[p](Engine& e) { e.input().FingerUp(0, p); }, {}},
            {{}, {}}};
}

std::vector<ScriptRunner::Step> ScriptRunner::Execute(const Line& line, Engine& engine) {
    auto w = Words(line.text);
    const std::string& cmd = w[0];
    std::vector<Step> steps;

    if (cmd == "frames") {
        int n = Count(w, 1, "frame count");
        steps.resize(n);
    } else if (cmd == "wait") {
        double seconds = Number(w, 1, "seconds");
        auto end = std::make_shared<double>(-1);
        steps.push_back({[end, seconds](Engine& e) { *end = e.time().time + seconds; },
                         [end](Engine& e) { return e.time().time + 1e-6 >= *end; }});
    } else if (cmd == "tap") {
        steps = TapAt({static_cast<float>(Number(w, 1, "x")), static_cast<float>(Number(w, 2, "y"))});
    } else if (cmd == "drag") {
        Vector2 a(Number(w, 1, "x1"), Number(w, 2, "y1"));
        Vector2 b(Number(w, 3, "x2"), Number(w, 4, "y2"));
        int frames = std::max(1, Count(w, 5, "frames"));
        steps.push_back({[a](Engine& e) { e.input().FingerDown(0, a); }, {}});
        for (int i = 1; i <= frames; ++i) {
            Vector2 p = a + (b - a) * (static_cast<float>(i) / frames);
            steps.push_back({[p](Engine& e) { e.input().FingerMove(0, p); }, {}});
        }
        steps.push_back({[b](Engine& e) { e.input().FingerUp(0, b); }, {}});
        steps.push_back({});
    } else if (cmd == "pinch" || cmd == "twist") {
        Vector2 c(Number(w, 1, "x"), Number(w, 2, "y"));
        bool pinch = cmd == "pinch";
        double from = pinch ? Number(w, 3, "from") : 0;
        double to = pinch ? Number(w, 4, "to") : 0;
        double degrees = pinch ? 0 : Number(w, 3, "degrees");
        int frames = std::max(1, Count(w, pinch ? 5 : 4, "frames"));
        auto fingers = [=](double t) {
            double half = pinch ? (from + (to - from) * t) / 2 : 100.0;
            double angle = pinch ? 0 : degrees * t * engine::Mathf::Deg2Rad;
            Vector2 d(std::cos(angle) * half, std::sin(angle) * half);
            return std::pair<Vector2, Vector2>{c - d, c + d};
        };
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
        steps.push_back({[fingers](Engine& e) {
                             auto [p0, p1] = fingers(1);
                             e.input().FingerUp(0, p0);
                             e.input().FingerUp(1, p1);
                         },
                         {}});
        steps.push_back({});
    } else if (cmd == "key") {
        if (w.size() < 2) throw ScriptError("missing key name");
        engine::KeyCode key = engine::KeyFromName(w[1]);
        if (key == engine::KeyCode::None) throw ScriptError("unknown key '" + w[1] + "'");
        steps.push_back({[key](Engine& e) { e.input().Key(key, true); }, {}});
        steps.push_back({[key](Engine& e) { e.input().Key(key, false); }, {}});
    } else if (cmd == "type") {
        std::string text = Rest(line.text);
        steps.push_back({[text](Engine& e) { e.input().Text(text); }, {}});
    } else if (cmd == "press") {
        if (w.size() < 2) throw ScriptError("missing object path");
        std::string path = Rest(line.text);
        engine::GameObject* object = engine::FindObjectByPath(path);
        if (!object || !object->activeInHierarchy()) throw ScriptError("no active object at '" + path + "'");
        steps = TapAt(CentreOf(object));
    } else if (cmd == "press-action") {
        if (w.size() < 2) throw ScriptError("missing Type.Operation");
        for (engine::Component* c : engine.ComponentsInOrder()) {
            auto* clickable = dynamic_cast<engine::Clickable*>(c);
            if (!clickable || !c->isActiveAndEnabled() || !clickable->IsInteractable()) continue;
            if (!clickable->ClickEvent().Calls(w[1])) continue;
            return TapAt(CentreOf(c->gameObject()));
        }
        throw ScriptError("no visible, interactable button calls " + w[1]);
    } else if (cmd == "press-first") {
        if (w.size() < 2) throw ScriptError("missing component type");
        int n = w.size() > 2 ? Count(w, 2, "N") : 1;
        int seen = 0;
        for (engine::Component* c : engine.ComponentsInOrder()) {
            if (!c || w[1] != c->TypeName() || !c->gameObject()->activeInHierarchy() ||
                c->gameObject()->IsBeingDestroyed())
                continue;
            if (++seen == n) return TapAt(CentreOf(c->gameObject()));
        }
        throw ScriptError("there are only " + std::to_string(seen) + " active " + w[1]);
    } else if (cmd == "expect-scene") {
        if (w.size() < 2) throw ScriptError("missing scene name");
        std::string want = Rest(line.text);
        if (engine.ActiveScene().name != want)
            throw ScriptError("the active scene is '" + engine.ActiveScene().name + "'");
    } else if (cmd == "expect-active") {
        if (w.size() < 2) throw ScriptError("missing component type");
        bool found = false;
        for (engine::Component* c : engine.ComponentsInOrder())
            if (c && w[1] == c->TypeName() && c->isActiveAndEnabled()) found = true;
        if (!found) throw ScriptError("no active " + w[1]);
    } else if (cmd == "expect-tag") {
        if (w.size() < 2) throw ScriptError("missing tag");
        if (!engine::FindWithTag(w[1])) throw ScriptError("no active object tagged " + w[1]);
    } else if (cmd == "expect-log") {
        std::string text = Rest(line.text);
        bool found = false;
        for (auto& l : engine::Debug::Lines())
            if (l.find(text) != std::string::npos) found = true;
        if (!found) throw ScriptError("the log has no line with '" + text + "'");
    } else if (cmd == "expect-event") {
        std::string name = Rest(line.text);
        if (!services::AnalyticsClient::Instance().WasReported(name))
            throw ScriptError("the event '" + name + "' was not reported");
    } else if (cmd == "screenshot") {
        std::string file = Rest(line.text);
        if (file.empty()) throw ScriptError("missing file name");
        if (!screenshot) throw ScriptError("this run cannot take screenshots");
        screenshot(file);
    } else if (auto it = _extra.find(cmd); it != _extra.end()) {
        std::vector<std::string> args(w.begin() + 1, w.end());
        return it->second(args, engine);
    } else {
        throw ScriptError("unknown command '" + cmd + "'");
    }
    return steps;
}

} // namespace player
