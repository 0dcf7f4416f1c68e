#include "engine/platform/application.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/link_opener.h"

namespace engine {
namespace {

int targetFrameRate = Application::kUnlimitedFrameRate;
std::atomic<bool> quitRequested{false};
int screenWidth = 1280;
int screenHeight = 720;

struct LowMemoryState {
  std::vector<std::pair<Application::LowMemoryToken, Application::LowMemoryHandler>> handlers;
  Application::LowMemoryToken nextToken = 1;
  bool low = false;
};

LowMemoryState& LowMemory() {
  static LowMemoryState state;
  return state;
}

// ISO 639 language codes (and the older codes glibc still accepts) to language names.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"}, {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"bs", "SerboCroatian"}, {"ca", "Catalan"}, {"cs", "Czech"}, {"da", "Danish"},
    {"de", "German"}, {"el", "Greek"}, {"en", "English"}, {"es", "Spanish"},
    {"et", "Estonian"}, {"eu", "Basque"}, {"fi", "Finnish"}, {"fil", "Filipino"},
    {"fo", "Faroese"}, {"fr", "French"}, {"he", "Hebrew"}, {"hi", "Hindi"},
    {"hr", "SerboCroatian"}, {"hu", "Hungarian"}, {"id", "Indonesian"}, {"in", "Indonesian"},
    {"is", "Icelandic"}, {"it", "Italian"}, {"iw", "Hebrew"}, {"ja", "Japanese"},
    {"ko", "Korean"}, {"lt", "Lithuanian"}, {"lv", "Latvian"}, {"nb", "Norwegian"},
    {"nl", "Dutch"}, {"nn", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"}, {"sr", "SerboCroatian"}, {"sv", "Swedish"}, {"th", "Thai"},
    {"tr", "Turkish"}, {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

std::string Lowercase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

// "zh_TW", "zh-Hant", "zh_CN.UTF-8": the written form follows the region or script.
std::string_view ChineseVariant(std::string_view rest) {
  std::string tag = Lowercase(rest.substr(0, rest.find_first_of(".@")));
  if (tag == "tw" || tag == "hk" || tag == "mo" || tag.starts_with("hant")) return "ChineseTraditional";
  if (tag == "cn" || tag == "sg" || tag.starts_with("hans")) return "ChineseSimplified";
  return "Chinese";
}

bool NamesNoLanguage(std::string_view value) {
  std::string_view base = value.substr(0, value.find_first_of(".@"));
  return value.empty() || base == "C" || base == "POSIX";
}

std::optional<std::uint64_t> MemInfoField(std::string_view meminfo, std::string_view name) {
  for (std::size_t start = 0; start < meminfo.size();) {
    std::size_t end = meminfo.find('\n', start);
    if (end == std::string_view::npos) end = meminfo.size();
    std::string_view line = meminfo.substr(start, end - start);
    start = end + 1;
    if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') continue;
    std::string_view value = line.substr(name.size() + 1);
    std::size_t digits = value.find_first_not_of(' ');
    if (digits == std::string_view::npos) return std::nullopt;
    value.remove_prefix(digits);
    std::uint64_t kilobytes = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), kilobytes).ec != std::errc()) return std::nullopt;
    return kilobytes * 1024;
  }
  return std::nullopt;
}

}  // namespace

int Application::TargetFrameRate() { return targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kUnlimitedFrameRate;
}

void Application::Quit() { quitRequested.store(true); }
bool Application::IsQuitRequested() { return quitRequested.load(); }
void Application::ClearQuitRequest() { quitRequested.store(false); }

bool Application::OpenURL(std::string_view url) { return LinkOpener::Open(url); }

std::string Application::LanguageFromLocale(std::string_view locale) {
  std::size_t codeEnd = locale.find_first_of("_-.@");
  std::string code = Lowercase(locale.substr(0, codeEnd));
  bool hasRegion = codeEnd < locale.size() && (locale[codeEnd] == '_' || locale[codeEnd] == '-');
  if (code == "zh" && hasRegion) return std::string(ChineseVariant(locale.substr(codeEnd + 1)));
  // Locale aliases such as "turkish" name the language in full.
  for (const auto& [key, name] : kLanguages) {
    if (key == code || Lowercase(name) == code) return std::string(name);
  }
  return "Unknown";
}

std::string Application::SystemLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* raw = std::getenv(variable);
    if (raw == nullptr) continue;
    std::string_view value(raw);
    // LANGUAGE is a priority list such as "tr:en"; its first entry is the user's choice.
    value = value.substr(0, value.find(':'));
    if (NamesNoLanguage(value)) continue;
    return LanguageFromLocale(value);
  }
  return "Unknown";
}

Application::LowMemoryToken Application::SubscribeLowMemory(LowMemoryHandler handler) {
  LowMemoryState& state = LowMemory();
  LowMemoryToken token = state.nextToken++;
  state.handlers.emplace_back(token, std::move(handler));
  return token;
}

void Application::UnsubscribeLowMemory(LowMemoryToken token) {
  auto& handlers = LowMemory().handlers;
  std::erase_if(handlers, [token](const auto& entry) { return entry.first == token; });
}

void Application::RaiseLowMemory() {
  Log::Warning("low memory");
  // Walk a snapshot of the tokens so handlers may change the list: one that is unsubscribed
  // before its turn is skipped, one added during the notice waits for the next.
  std::vector<LowMemoryToken> tokens;
  for (const auto& entry : LowMemory().handlers) tokens.push_back(entry.first);
  for (LowMemoryToken token : tokens) {
    LowMemoryHandler handler;
    for (const auto& entry : LowMemory().handlers) {
      if (entry.first == token) handler = entry.second;
    }
    // A copy, so a handler that unsubscribes itself does not destroy the function it runs in.
    if (handler) handler();
  }
}

std::optional<Application::MemoryInfo> Application::ParseMemInfo(std::string_view meminfo) {
  auto total = MemInfoField(meminfo, "MemTotal");
  auto available = MemInfoField(meminfo, "MemAvailable");
  if (!total || !available) return std::nullopt;
  return MemoryInfo{*total, *available};
}

std::uint64_t Application::LowMemoryThreshold(std::uint64_t total) {
  constexpr std::uint64_t kFloor = 100ull * 1024 * 1024;
  return std::max(total / 20, kFloor);
}

bool Application::CheckMemory() {
  auto text = files::ReadText("/proc/meminfo");
  if (!text) return false;
  auto memory = ParseMemInfo(*text);
  return memory && CheckMemory(*memory);
}

bool Application::CheckMemory(const MemoryInfo& memory) {
  LowMemoryState& state = LowMemory();
  std::uint64_t threshold = LowMemoryThreshold(memory.total);
  if (state.low) {
    if (memory.available > threshold + threshold / 4) state.low = false;
    return false;
  }
  if (memory.available >= threshold) return false;
  state.low = true;
  RaiseLowMemory();
  return true;
}

void Application::ResetMemoryState() { LowMemory().low = false; }

int Application::ScreenWidth() { return screenWidth; }
int Application::ScreenHeight() { return screenHeight; }

void Application::SetScreenSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warning("ignoring a screen size of {} x {}", width, height);
    return;
  }
  screenWidth = width;
  screenHeight = height;
}

}  // namespace engine
