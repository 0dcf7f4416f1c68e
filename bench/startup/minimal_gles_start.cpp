// The smallest program that does what the game must do before its first frame shows: SDL video,
// a GL ES 3.0 context on a window (or on SDL's offscreen driver with --headless), a clear, a
// read-back, and a clean exit. scripts/measure-startup runs it next to the game, so the game's
// start-up time and memory can be read against what SDL and the GL driver cost on their own.
//
// It picks the video driver and asks for the context attributes exactly as the engine's
// GlContext does, and takes the game's options for the same work:
//
//   minimal_gles_start [--headless] [--frames N] [--window WxH] [--screenshot FILE] [--verbose]
//
// --screenshot writes the last frame, read back whole, to FILE as a binary PPM (the game writes
// a PNG). Exit status 0 when every frame was drawn and the read-back pixel is the clear colour.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kOffscreenDriver = "offscreen";
// The clear colour, as bytes; 51 and 102 are exact in 8 bits (0.2 and 0.4).
constexpr std::uint8_t kClear[4] = {51, 102, 255, 255};

struct Options {
  bool headless = false;
  int frames = 1;
  int width = 1280;
  int height = 720;
  std::string screenshot;
  bool verbose = false;
};

bool ParseInt(const char* text, int& out) {
  const char* end = text + std::strlen(text);
  auto [stop, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && stop == end;
}

bool ParseSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseInt(text.substr(0, x).c_str(), w) && ParseInt(text.substr(x + 1).c_str(), h) && w >= 64 && h >= 64 &&
         w <= 16384 && h <= 16384;
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--frames" && hasValue) {
      if (!ParseInt(argv[++i], o.frames) || o.frames < 1) return false;
    } else if (a == "--window" && hasValue) {
      if (!ParseSize(argv[++i], o.width, o.height)) return false;
    } else if (a == "--screenshot" && hasValue) {
      o.screenshot = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

// Video comes up as GlContext brings it up: the offscreen driver forced over any SDL_VIDEODRIVER
// in the environment when headless, and GL ES through EGL rather than a desktop GL driver.
bool InitVideo(bool offscreen) {
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "minimal_gles_start: SDL video failed: %s\n", SDL_GetError());
    return false;
  }
  if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return true;
}

// The attributes GlContext asks for.
void RequestAttributes(bool offscreen) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, offscreen ? 8 : 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Rows are read bottom-up and written top-down, as an image file expects.
bool WritePpm(const std::string& path, int width, int height) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::fprintf(stderr, "minimal_gles_start: cannot write %s\n", path.c_str());
    return false;
  }
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
  for (int y = height - 1; y >= 0; --y) {
    const std::uint8_t* source = rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    for (int x = 0; x < width; ++x) std::memcpy(&row[static_cast<std::size_t>(x) * 3], source + x * 4, 3);
    std::fwrite(row.data(), 1, row.size(), file);
  }
  return std::fclose(file) == 0;
}

// Clears every frame, reads back one pixel of the last and checks it, then writes the picture
// when asked. Windows are shown and their events drained, as the game's loop does.
bool DrawFrames(SDL_Window* window, const Options& o, bool offscreen) {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  for (int frame = 0; frame < o.frames; ++frame) {
    if (!offscreen) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
      }
    }
    glViewport(0, 0, width, height);
    glClearColor(kClear[0] / 255.0f, kClear[1] / 255.0f, kClear[2] / 255.0f, kClear[3] / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (frame == o.frames - 1) {
      std::uint8_t pixel[4] = {};
      glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
      if (pixel[0] != kClear[0] || pixel[1] != kClear[1] || pixel[2] != kClear[2]) {
        std::fprintf(stderr, "minimal_gles_start: read back %d,%d,%d instead of the clear colour\n", pixel[0], pixel[1],
                     pixel[2]);
        return false;
      }
      if (!o.screenshot.empty() && !WritePpm(o.screenshot, width, height)) return false;
    }
    if (!offscreen) SDL_GL_SwapWindow(window);
  }
  return true;
}

int Run(const Options& o) {
  if (!InitVideo(o.headless)) return 1;
  const char* driver = SDL_GetCurrentVideoDriver();
  // Without a display SDL may fall back to the offscreen driver even for a window.
  bool offscreen = o.headless || (driver && std::strcmp(driver, kOffscreenDriver) == 0);
  RequestAttributes(offscreen);
  Uint32 flags = SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
  SDL_Window* window = SDL_CreateWindow("Minimal GL ES start", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        o.width, o.height, flags);
  if (!window) {
    std::fprintf(stderr, "minimal_gles_start: cannot create the window: %s\n", SDL_GetError());
    return 1;
  }
  int status = 1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    std::fprintf(stderr, "minimal_gles_start: cannot create a GL ES 3.0 context: %s\n", SDL_GetError());
  } else {
    if (!offscreen) SDL_GL_SetSwapInterval(1);
    if (o.verbose) {
      std::fprintf(stderr, "minimal_gles_start: %s on %s (%s)\n", glGetString(GL_VERSION), glGetString(GL_RENDERER),
                   driver ? driver : "?");
    }
    status = DrawFrames(window, o, offscreen) ? 0 : 1;
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(window);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: minimal_gles_start [--headless] [--frames N] [--window WxH] [--screenshot FILE] "
                 "[--verbose]\n");
    return 2;
  }
  int status = Run(options);
  SDL_Quit();
  return status;
}
