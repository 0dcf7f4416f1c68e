// The menu music: a calm four-chord loop in C major with a soft pad, a walking bass, a bell
// arpeggio, a short melody in the second half and light drums. Every part is mixed into
// circular buffers, so the notes ringing over the end of bar 8 sound under the start of bar 1
// and the loop has no seam.
#include <algorithm>
#include <array>
#include <vector>

#include "content/sounds/sound_makers.h"
#include "content/sounds/sound_parts.h"

namespace content::sounds {

namespace {

constexpr float kBeat = 0.5f;  // 120 beats per minute
constexpr float kBar = 4 * kBeat;
constexpr int kBars = 8;
constexpr float kLength = kBars * kBar;
// Nothing in the music needs more than 16 kHz; the pad, bass and drums have nothing above a
// few kHz and are made at half that rate again.
constexpr int kMusicRate = 32000;
constexpr int kLowRate = kMusicRate / 2;

struct Chord {
  std::array<int, 4> pad;  // MIDI notes, low to high
  int bass;
};

// Cmaj7 Am7 Fmaj7 G6 | Cmaj7 Am7 Dm7 G7
constexpr std::array<Chord, kBars> kChords{{
    {{55, 59, 60, 64}, 48},
    {{55, 57, 60, 64}, 45},
    {{53, 57, 60, 64}, 41},
    {{55, 59, 62, 64}, 43},
    {{55, 59, 60, 64}, 48},
    {{55, 57, 60, 64}, 45},
    {{53, 57, 60, 62}, 50},
    {{55, 59, 62, 65}, 43},
}};

struct MelodyNote {
  float beat;  // from the start of the loop
  float beats;
  int note;
};

// The melody enters in bar 5 and comes to rest on the fifth before the loop begins again.
constexpr std::array<MelodyNote, 14> kMelody{{
    {16.0f, 1.5f, 79},
    {17.5f, 0.5f, 76},
    {18.0f, 1.0f, 74},
    {19.0f, 1.0f, 76},
    {20.0f, 2.0f, 72},
    {22.0f, 1.0f, 69},
    {23.0f, 1.0f, 72},
    {24.0f, 1.5f, 74},
    {25.5f, 0.5f, 77},
    {26.0f, 1.0f, 76},
    {27.0f, 1.0f, 74},
    {28.0f, 2.0f, 71},
    {30.0f, 1.0f, 74},
    {31.0f, 1.0f, 67},
}};

// A note rendered with an envelope into a buffer; render(block, n) fills the raw waveform.
template <class Render>
void AddEnveloped(SynthBuffer& out, float start, float gate, const Adsr& envelope, float gain, float pan,
                  Render&& render) {
  EnvelopeFollower follower(envelope, gate, gain, out.SampleRate());
  out.MixBlocks(out.FrameAt(start), out.FrameAt(envelope.Length(gate)), pan, [&](float* block, std::size_t n) {
    render(block, n);
    follower.Apply(n, block);
  });
}

// Each chord is one pass: every note is a pair of saws a few cents apart, one on each side, so
// the pair beats slowly and spreads across the stereo field - the warmth of the pad.
void AddPad(SynthBuffer& low) {
  const Adsr envelope{0.35f, 0.6f, 0.75f, 0.9f};
  for (int bar = 0; bar < kBars; ++bar) {
    std::vector<Oscillator> lefts, rights;
    for (std::size_t i = 0; i < 4; ++i) {
      const float note = static_cast<float>(kChords[bar].pad[i]);
      lefts.emplace_back(Waveform::Saw, kLowRate).SetFrequency(NoteFrequency(note - 0.06f));
      rights.emplace_back(Waveform::Saw, kLowRate).SetFrequency(NoteFrequency(note + 0.06f));
      rights.back().SetPhase(0.37 * static_cast<double>(i + 1));
    }
    EnvelopeFollower follower(envelope, kBar, 0.11f, kLowRate);
    low.MixStereoBlocks(low.FrameAt(bar * kBar), low.FrameAt(envelope.Length(kBar)),
                        [&](float* left, float* right, std::size_t n) {
                          std::fill(left, left + n, 0.0f);
                          std::fill(right, right + n, 0.0f);
                          for (std::size_t i = 0; i < lefts.size(); ++i) {
                            lefts[i].AddTo(left, n, 1.0f);
                            rights[i].AddTo(right, n, 1.0f);
                          }
                          follower.Apply(n, left, right);
                        });
  }
  const auto warmup = low.FrameAt(0.1f);
  for (int c = 0; c < 2; ++c) low.Process(c, Biquad(FilterType::LowPass, 1300.0f, 0.6f, kLowRate), warmup);
}

// The bass goes into the pad's bus after the pad was filtered; each note has its own low-pass.
void AddBass(SynthBuffer& low) {
  const Adsr envelope{0.006f, 0.2f, 0.55f, 0.08f};
  struct Step {
    float beat, beats;
    int interval;
  };
  constexpr std::array<Step, 4> kSteps{{{0.0f, 1.4f, 0}, {1.5f, 0.4f, 0}, {2.0f, 0.9f, 7}, {3.0f, 0.9f, 12}}};
  for (int bar = 0; bar < kBars; ++bar) {
    for (const Step& step : kSteps) {
      Oscillator body(Waveform::Triangle, kLowRate), edge(Waveform::Saw, kLowRate);
      const float hz = NoteFrequency(static_cast<float>(kChords[bar].bass + step.interval));
      body.SetFrequency(hz);
      edge.SetFrequency(hz);
      Biquad tone(FilterType::LowPass, 650.0f, 0.8f, kLowRate);
      AddEnveloped(low, bar * kBar + step.beat * kBeat, step.beats * kBeat, envelope, 0.3f, 0.0f,
                   [&](float* block, std::size_t n) {
                     body.Render(block, n);
                     for (std::size_t i = 0; i < n; ++i) block[i] *= 0.75f;
                     edge.AddTo(block, n, 0.3f);
                     for (std::size_t i = 0; i < n; ++i) block[i] = tone.Process(block[i]);
                   });
    }
  }
}

void AddDrums(SynthBuffer& low, SynthBuffer& high) {
  for (int beat = 0; beat < kBars * 4; beat += 2) Thump(low, beat * kBeat, 130.0f, 48.0f, 0.03f, 0.11f, 0.4f);
  // A shaker on every off-beat, the second of each pair a little louder.
  for (int eighth = 1; eighth < kBars * 8; eighth += 2) {
    NoiseHit shaker{FilterType::HighPass,
                    6500.0f,
                    0.7f,
                    0.022f,
                    eighth % 4 == 3 ? 0.15f : 0.1f,
                    0.2f,
                    static_cast<std::uint64_t>(eighth)};
    AddNoiseHit(high, eighth * kBeat * 0.5f, shaker);
  }
}

// A soft bell: the fundamental with a quieter octave and twelfth, dying away.
void Bell(SynthBuffer& out, float start, float hz, float gain, float pan) {
  constexpr Partial kBell[] = {{1.0f, 0.17f, 1.0f}, {2.0f, 0.08f, 0.22f}, {3.0f, 0.035f, 0.08f}};
  Strike(out, start, hz, kBell, gain, pan);
}

void AddArpeggio(SynthBuffer& bells) {
  // Up the chord and over the octave, then back down, in eighths.
  constexpr std::array<int, 8> kPattern{0, 1, 2, 3, 4, 3, 2, 1};
  for (int bar = 0; bar < kBars; ++bar) {
    for (std::size_t i = 0; i < kPattern.size(); ++i) {
      const int index = kPattern[i];
      const int note = index == 4 ? kChords[bar].pad[0] + 24 : kChords[bar].pad[index] + 12;
      const float start = bar * kBar + static_cast<float>(i) * kBeat * 0.5f;
      Bell(bells, start, NoteFrequency(static_cast<float>(note)), i == 0 ? 0.2f : 0.15f, i % 2 ? 0.35f : -0.35f);
    }
  }
}

void AddMelody(SynthBuffer& bells) {
  const Adsr envelope{0.02f, 0.25f, 0.65f, 0.3f};
  for (const MelodyNote& m : kMelody) {
    const float hz = NoteFrequency(static_cast<float>(m.note));
    // A triangle for body and a slowly fading sine for a touch of electric piano.
    Oscillator body(Waveform::Triangle, kMusicRate);
    body.SetFrequency(hz);
    DampedSine pure(hz, 1.2f, kMusicRate, 0.45f);
    AddEnveloped(bells, m.beat * kBeat, m.beats * kBeat * 0.9f, envelope, 0.3f, 0.0f, [&](float* block, std::size_t n) {
      body.Render(block, n);
      for (std::size_t i = 0; i < n; ++i) block[i] *= 0.55f;
      pure.AddTo(block, n);
    });
  }
}

}  // namespace

Clip MakeMenuMusic() {
  SynthBuffer low(kLowRate, 2, kLength, true);
  SynthBuffer mix(kMusicRate, 2, kLength, true);
  AddPad(low);
  AddBass(low);
  AddArpeggio(mix);
  AddMelody(mix);
  // A dotted-eighth echo bouncing between the sides gives the bells and the melody their space.
  mix.Echo(0.75f * kBeat, 0.32f, 3, true);
  AddDrums(low, mix);
  mix.Add(low, 1.0f);
  return mix.ToNormalizedClip("menu_music", 0.85f);
}

}  // namespace content::sounds
