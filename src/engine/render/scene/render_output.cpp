#include "engine/render/scene/render_output.h"

#include "engine/core/log.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/soft/soft_device.h"

namespace engine {

std::string_view RenderBackendName(RenderBackend backend) {
  switch (backend) {
    case RenderBackend::GlWindow: return "GL window";
    case RenderBackend::GlOffscreen: return "GL offscreen";
    case RenderBackend::Software: return "software";
  }
  return "?";
}

std::unique_ptr<RenderOutput> RenderOutput::Create(const RenderOutputOptions& options) {
  std::unique_ptr<RenderOutput> output(new RenderOutput());
  const bool wantGl = !options.headless || options.screenshot;
  if (wantGl) {
    GlContextOptions gl{.offscreen = options.headless,
                        .width = options.width,
                        .height = options.height,
                        .title = options.title,
                        .resizable = true,
                        .fullscreen = options.fullscreen,
                        .vsync = options.vsync};
    output->context_ = GlContext::Create(gl);
    if (output->context_) output->device_ = GlDevice::Create(*output->context_);
    if (output->device_) {
      output->backend_ = output->context_->IsOffscreen() ? RenderBackend::GlOffscreen : RenderBackend::GlWindow;
    } else {
      output->context_.reset();
      Log::Warning("render output: no GL ES 3 context; drawing with the software device instead{}",
                   options.headless ? "" : ", and nothing is shown");
    }
  }
  if (!output->device_) {
    output->device_ = std::make_unique<SoftwareDevice>(options.width, options.height);
    output->backend_ = RenderBackend::Software;
    output->drawsScreen_ = wantGl;
  }
  Log::Info("render output: {}{}", RenderBackendName(output->backend_),
            output->drawsScreen_ ? "" : ", screen not drawn");
  return output;
}

RenderOutput::~RenderOutput() = default;

void RenderOutput::Present() {
  if (context_) context_->SwapBuffers();
}

}  // namespace engine
