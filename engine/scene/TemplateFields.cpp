/*
 * Turns the members of one JSON object into typed optional values and logs the ones that do not
 * fit. One static BuildState lies behind it: each TemplateBuildScope pushes a template name for as
 * long as it lives, and ReportTemplateError takes the innermost name for its lines.
 * RunWhenTemplateBuilt parks work in the same state until the outermost scope is destroyed. The
 * state is shared without a lock, so builds and reports belong on one thread.
 */
#include "engine/scene/TemplateFields.h"

#include <exception>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A broken file can fault at every node it would make; past this many lines one build stops
// writing them, so the log keeps what came before.
constexpr int kMaxErrorLinesPerBuild = 100;

struct BuildState {
  // One name per open scope, innermost last. Empty means that no build is running.
  std::vector<std::string> sources;
  std::vector<std::function<void()>> deferred;
  int errorLines = 0;  // written by the build under way
};

BuildState& State() {
  static BuildState state;
  return state;
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Reads two[0] and two[1] unchecked, so the caller has to pass two characters; ParseColor's length
// test sees to that. "8f" gives 8 * 16 + 15 = 143.
std::optional<std::uint8_t> HexByte(std::string_view two) {
  auto hi = HexDigit(two[0]), lo = HexDigit(two[1]);
  if (!hi || !lo) return std::nullopt;
  return static_cast<std::uint8_t>(*hi * 16 + *lo);
}

// A std::exception ends here as a log line, so one failing callback does not keep the later ones
// from running. The scope's destructor depends on this, since an exception leaving a destructor
// ends the program.
void RunGuarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogError(std::string("template: deferred setup failed: ") + e.what());
  }
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha starts opaque, and a text without the last two digits leaves it so.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  // Seven characters give i = 0 to 2, nine give i = 0 to 3, so channels is never overrun.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    auto byte = HexByte(text.substr(1 + i * 2, 2));
    if (!byte) return std::nullopt;
    channels[i] = *byte;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

void ReportTemplateError(const Node& node, std::string_view text) {
  ReportTemplateError(node, text, false);
}

void ReportTemplateError(const Node& node, std::string_view text, bool always) {
  auto& state = State();
  const auto& sources = state.sources;
  std::string source = sources.empty() ? std::string("(inline)") : sources.back();
  if (!always && !sources.empty() && ++state.errorLines > kMaxErrorLinesPerBuild) {
    if (state.errorLines == kMaxErrorLinesPerBuild + 1) {
      LogError("template " + sources.front() +
               ": more faults; no more are reported for this build");
    }
    return;
  }
  std::string path = node.Path();
  LogError("template " + source + ": " + (path.empty() ? "(unnamed)" : path) + ": " +
           std::string(text));
}

void RunWhenTemplateBuilt(std::function<void()> fn) {
  if (!fn) return;
  // With no scope open nothing would ever drain the queue, so the work runs now.
  if (State().sources.empty()) {
    RunGuarded(fn);
    return;
  }
  State().deferred.push_back(std::move(fn));
}

TemplateBuildScope::TemplateBuildScope(std::string source) {
  State().sources.push_back(std::move(source));
}

TemplateBuildScope::~TemplateBuildScope() {
  auto& state = State();
  // A nested scope only takes its name off. Its deferred work stays queued, because the outer tree
  // it may refer to is still being built.
  if (state.sources.size() > 1) {
    state.sources.pop_back();
    return;
  }
  // Still "building" while the deferred work runs, so its error lines name the template and
  // what it defers in turn runs here too.
  for (std::size_t i = 0; i < state.deferred.size(); ++i) {
    // Moved out before the call: the callback may defer more work, and growing the vector would
    // move the function while it runs. The loop goes by index for the same reason.
    auto fn = std::move(state.deferred[i]);
    RunGuarded(fn);
  }
  state.deferred.clear();
  state.sources.pop_back();
  // The next build starts with its full allowance of error lines.
  state.errorLines = 0;
}

// Keeps references to the node and the entry, so both have to outlive the reader. The count of
// exceptions in flight is stored for the destructor to compare with.
TemplateFields::TemplateFields(const Node& node, const nlohmann::json& entry, std::string what)
    : node_(node), entry_(entry), what_(std::move(what)), uncaught_(std::uncaught_exceptions()) {
  read_.insert("type");
}

TemplateFields::~TemplateFields() {
  // When an exception is unwinding the reader, the fields not yet asked for would wrongly be
  // called unknown. Comparing with the stored count, not with zero, keeps the report working for a
  // reader made while another exception was already in flight.
  if (std::uncaught_exceptions() > uncaught_ || !entry_.is_object()) return;
  for (const auto& [key, value] : entry_.items()) {
    // Keys that start with an underscore are never reported, so a template can use them for notes.
    if (key.starts_with('_') || read_.contains(key)) continue;
    Error(key, "unknown field");
  }
}

// Does not mark the key as read: a key that is only tested here is still reported as unknown.
bool TemplateFields::Has(std::string_view key) const {
  return entry_.is_object() && entry_.contains(key);
}

// The key counts as read even if its value then has the wrong shape, so a bad field gets one error
// line and not a second one as unknown. The pointer leads into the entry itself.
const nlohmann::json* TemplateFields::Raw(std::string_view key) {
  if (!Has(key)) return nullptr;
  read_.insert(std::string(key));
  return &entry_.find(key).value();
}

std::optional<float> TemplateFields::Number(std::string_view key) {
  const auto* v = Raw(key);
  if (!v) return std::nullopt;
  if (!v->is_number()) {
    Error(key, "expected a number");
    return std::nullopt;
  }
  return v->get<float>();
}

std::optional<int> TemplateFields::Integer(std::string_view key) {
  const auto* v = Raw(key);
  if (!v) return std::nullopt;
  // Goes by how the number is written: 2 is accepted, 2.0 is stored as a floating-point value and
  // refused.
  if (!v->is_number_integer()) {
    Error(key, "expected a whole number");
    return std::nullopt;
  }
  return v->get<int>();
}

std::optional<bool> TemplateFields::Bool(std::string_view key) {
  const auto* v = Raw(key);
  if (!v) return std::nullopt;
  if (!v->is_boolean()) {
    Error(key, "expected true or false");
    return std::nullopt;
  }
  return v->get<bool>();
}

std::optional<std::string> TemplateFields::String(std::string_view key) {
  const auto* v = Raw(key);
  if (!v) return std::nullopt;
  if (!v->is_string()) {
    Error(key, "expected a text");
    return std::nullopt;
  }
  return v->get<std::string>();
}

std::optional<Vec2> TemplateFields::Pair(std::string_view key) {
  const auto* v = Raw(key);
  if (!v) return std::nullopt;
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
    Error(key, "expected [x, y]");
    return std::nullopt;
  }
  return Vec2{(*v)[0].get<float>(), (*v)[1].get<float>()};
}

std::optional<Vec2> TemplateFields::NumberOrPair(std::string_view key) {
  const auto* v = Raw(key);
  if (!v) return std::nullopt;
  if (v->is_number()) return Vec2{v->get<float>(), v->get<float>()};
  // Pair looks the key up again and reports whatever is neither a number nor two numbers.
  return Pair(key);
}

std::optional<Color> TemplateFields::Colour(std::string_view key) {
  auto text = String(key);
  if (!text) return std::nullopt;
  auto colour = ParseColor(*text);
  // Only a text that fails to parse is reported here; String has already reported a value of
  // another type.
  if (!colour) Error(key, "\"" + *text + "\" is not #RRGGBB or #RRGGBBAA");
  return colour;
}

void TemplateFields::Error(std::string_view key, std::string_view problem) const {
  ReportTemplateError(node_, what_ + " \"" + std::string(key) + "\": " + std::string(problem));
}

}  // namespace engine
