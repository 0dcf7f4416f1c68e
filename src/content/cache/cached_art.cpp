/*
 * Turns images, pictures with numbers and audio clips into flat byte payloads and back, so that
 * MadeOnce can keep them in files. Each public function hands MadeOnce an encoder, which appends
 * fields through Writer, and a decoder, which takes them back through Reader in the same order.
 * The payload carries no field names or types, so the two must change together. A decoder gives
 * nullopt for a payload that is too short, too long or out of range, and MadeOnce then runs the
 * maker again and rewrites the file.
 */
#include "content/cache/cached_art.h"

#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "content/cache/made_once.h"

namespace content::cache {
namespace {

// Little-endian fields one after another; the files are read back by the machine that wrote
// them, and the version in the header changes with the code.
class Writer {
 public:
  // Copies the object's bytes as they lie in memory, so T must be trivially copyable and hold no
  // pointers.
  template <class T>
  void Put(const T& value) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof(T));
  }
  template <class T>
  void PutAll(std::span<const T> values) {
    // The count is of items, not bytes, and goes first so that GetAll can check it before it sizes
    // the vector.
    Put<std::uint64_t>(values.size());
    const auto* p = reinterpret_cast<const std::uint8_t*>(values.data());
    bytes.insert(bytes.end(), p, p + values.size_bytes());
  }
  std::vector<std::uint8_t> bytes;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  template <class T>
  bool Get(T& value) {
    // at_ never passes the end, so the subtraction cannot wrap.
    if (bytes_.size() - at_ < sizeof(T)) return false;
    // memcpy because the field may be misaligned: after a three-letter clip name the next one
    // starts at offset 11.
    std::memcpy(&value, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }
  // Reads a counted list into `values` when it has exactly `expected` items (any count: -1).
  template <class T>
  bool GetAll(std::vector<T>& values, std::int64_t expected = -1) {
    std::uint64_t count = 0;
    if (!Get(count)) return false;
    if (expected >= 0 && count != static_cast<std::uint64_t>(expected)) return false;
    // Dividing what is left avoids the overflow that count * sizeof(T) could have, and a damaged
    // count fails before the resize: with 10 bytes left, floats pass up to a count of 2.
    if (count > (bytes_.size() - at_) / sizeof(T)) return false;
    values.resize(static_cast<std::size_t>(count));
    std::memcpy(values.data(), bytes_.data() + at_, static_cast<std::size_t>(count) * sizeof(T));
    at_ += static_cast<std::size_t>(count) * sizeof(T);
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// Larger than any picture the game paints: a damaged size.
constexpr std::int32_t kMostPixelsAcross = 8192;

void PutImage(Writer& w, const engine::Image& image) {
  w.Put<std::int32_t>(image.Width());
  w.Put<std::int32_t>(image.Height());
  w.PutAll<engine::Rgba8>(image.Pixels());
}

std::optional<engine::Image> GetImage(Reader& r) {
  std::int32_t width = 0, height = 0;
  if (!r.Get(width) || !r.Get(height)) return std::nullopt;
  // Negative sizes have to stop here: -1 by 1 would reach GetAll as -1, which accepts any count.
  if (width < 0 || height < 0 || width > kMostPixelsAcross || height > kMostPixelsAcross) return std::nullopt;
  std::vector<engine::Rgba8> pixels;
  if (!r.GetAll(pixels, static_cast<std::int64_t>(width) * height)) return std::nullopt;
  engine::Image image(width, height);
  std::copy(pixels.begin(), pixels.end(), image.Pixels().begin());
  return image;
}

}  // namespace

engine::Image PaintOnce(std::string_view name, const std::function<engine::Image()>& paint) {
  return MadeOnce<engine::Image>(
      name, paint,
      [](const engine::Image& image) {
        Writer w;
        PutImage(w, image);
        return w.bytes;
      },
      [](std::span<const std::uint8_t> bytes) -> std::optional<engine::Image> {
        Reader r(bytes);
        std::optional<engine::Image> image = GetImage(r);
        // Bytes left over mean the payload has another layout, so it is refused as a whole.
        if (!image || !r.AtEnd()) return std::nullopt;
        return image;
      });
}

PaintedPicture PaintPictureOnce(std::string_view name, const std::function<PaintedPicture()>& paint) {
  return MadeOnce<PaintedPicture>(
      name, paint,
      [](const PaintedPicture& picture) {
        Writer w;
        PutImage(w, picture.image);
        w.PutAll<float>(picture.numbers);
        return w.bytes;
      },
      [](std::span<const std::uint8_t> bytes) -> std::optional<PaintedPicture> {
        Reader r(bytes);
        std::optional<engine::Image> image = GetImage(r);
        PaintedPicture picture;
        // The numbers may have any count, so AtEnd is what shows that the list closes the payload;
        // it must be asked last.
        if (!image || !r.GetAll(picture.numbers) || !r.AtEnd()) return std::nullopt;
        picture.image = std::move(*image);
        return picture;
      });
}

Clip SynthesiseOnce(std::string_view name, const std::function<Clip()>& make) {
  return MadeOnce<Clip>(
      name, make,
      [](const Clip& clip) {
        Writer w;
        if (!clip) return w.bytes;  // nothing kept: an empty payload does not decode
        w.PutAll<char>(std::span<const char>(clip->Name().data(), clip->Name().size()));
        w.Put<std::int32_t>(clip->SampleRate());
        w.Put<std::int32_t>(clip->Channels());
        // The flag precedes the samples because it tells the decoder whether to read them as float
        // or as int16.
        w.Put<std::uint8_t>(clip->Format() == engine::SampleFormat::Float32 ? 1 : 0);
        if (clip->Format() == engine::SampleFormat::Float32) {
          w.PutAll<float>(clip->FloatSamples());
        } else {
          w.PutAll<std::int16_t>(clip->Int16Samples());
        }
        return w.bytes;
      },
      [](std::span<const std::uint8_t> bytes) -> std::optional<Clip> {
        Reader r(bytes);
        std::vector<char> clipName;
        std::int32_t rate = 0, channels = 0;
        std::uint8_t isFloat = 0;
        if (!r.GetAll(clipName) || !r.Get(rate) || !r.Get(channels) || !r.Get(isFloat)) return std::nullopt;
        // Stays null for a flag other than 0 or 1, which the check at the end turns into nullopt.
        Clip clip;
        std::string text(clipName.begin(), clipName.end());
        if (isFloat == 1) {
          std::vector<float> samples;
          if (!r.GetAll(samples)) return std::nullopt;
          clip = engine::AudioClip::FromFloat(std::move(text), rate, channels, std::move(samples));
        } else if (isFloat == 0) {
          std::vector<std::int16_t> samples;
          if (!r.GetAll(samples)) return std::nullopt;
          clip = engine::AudioClip::FromInt16(std::move(text), rate, channels, std::move(samples));
        }
        if (!clip || !r.AtEnd()) return std::nullopt;
        return clip;
      });
}

}  // namespace content::cache
