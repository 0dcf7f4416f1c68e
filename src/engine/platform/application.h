#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Application-wide services the game asks of the platform: frame rate, quitting, opening links,
// the system language, the low-memory notice and the screen size. Main thread only.
class Application {
 public:
  // --- Frame rate -------------------------------------------------------------------------
  static constexpr int kUnlimitedFrameRate = -1;
  // Frames per second the frame loop aims at; kUnlimitedFrameRate (the default) runs as fast as
  // it can. Zero or a negative value sets unlimited.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // --- Quitting ---------------------------------------------------------------------------
  // Asks the frame loop to stop after the current frame. A lock-free flag: safe to call from a
  // signal handler.
  static void Quit();
  static bool IsQuitRequested();
  // Withdraws a request (a host that runs several sessions in one process).
  static void ClearQuitRequest();

  // --- Links ------------------------------------------------------------------------------
  // Opens an http or https link in the system's browser without waiting; see LinkOpener.
  static bool OpenURL(std::string_view url);

  // --- System language --------------------------------------------------------------------
  // The user's language from the environment: the first of LANGUAGE (its first entry), LC_ALL,
  // LC_MESSAGES and LANG that is set, non-empty and not "C" or "POSIX" (those name no language).
  // Returns a name such as "English" or "Turkish", "Unknown" when none is known.
  static std::string SystemLanguage();
  // The language name of one locale or language value: "tr_TR.UTF-8" -> "Turkish",
  // "en" -> "English", "zh_TW" -> "ChineseTraditional", the alias "turkish" -> "Turkish",
  // "xx" -> "Unknown".
  static std::string LanguageFromLocale(std::string_view locale);

  // --- Low memory -------------------------------------------------------------------------
  using LowMemoryToken = std::uint64_t;  // 0 is never handed out
  using LowMemoryHandler = std::function<void()>;

  // Handlers run on the main thread in subscription order. A handler may subscribe or
  // unsubscribe (itself or others) while it runs: a handler unsubscribed before its turn is not
  // called, one subscribed during a notice is first called at the next.
  static LowMemoryToken SubscribeLowMemory(LowMemoryHandler handler);
  static void UnsubscribeLowMemory(LowMemoryToken token);
  // Notifies every handler at once, whatever the memory state (tests, scripted runs).
  static void RaiseLowMemory();

  // The memory figures of /proc/meminfo, in bytes.
  struct MemoryInfo {
    std::uint64_t total = 0;
    std::uint64_t available = 0;
  };
  static std::optional<MemoryInfo> ParseMemInfo(std::string_view meminfo);
  // Memory counts as low when the available memory falls below the larger of 5% of the total
  // and 100 MiB. The notice is edge-triggered: it fires once on entering the low state and is
  // armed again only when the available memory rises above 1.25 times that threshold, so a
  // level hovering at the threshold does not fire on every check.
  static std::uint64_t LowMemoryThreshold(std::uint64_t total);
  // Reads /proc/meminfo and notifies on entering the low state; true when it notified. Meant to
  // be called by the frame loop about once a second; a missing or unreadable file changes
  // nothing.
  static bool CheckMemory();
  // The same decision for given figures (tests, other sources of the figures).
  static bool CheckMemory(const MemoryInfo& memory);
  // Arms the edge detector again as if memory were plentiful.
  static void ResetMemoryState();

  // --- Screen -----------------------------------------------------------------------------
  // The drawable size in pixels, set by the window layer (1280 x 720 until it does).
  static int ScreenWidth();
  static int ScreenHeight();
  // Sizes below 1 are refused with a warning.
  static void SetScreenSize(int width, int height);
};

}  // namespace engine
