#include "engine/audio/synth_envelope.h"

#include <cmath>

namespace engine::synth {

Decay::Decay(float timeConstant, float sampleRate, float start)
    : level_(start), factor_(timeConstant > 0.0f ? std::exp(-1.0f / (timeConstant * sampleRate)) : 0.0f) {}

}  // namespace engine::synth
