#pragma once

#include "engine/platform/culture.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Culture-aware number formatting in the .NET format-string language, with the results .NET
// Framework gives.
//
// Standard formats: a letter and an optional precision of up to two digits.
//   "G" (also the empty format): general, shortest text with up to the type's precision in
//        significant digits (int32 10, int64 19, float 7, double 15); exponent form ("1E-05",
//        "1.234568E+07") when the decimal exponent is -5 or less, or the precision or more.
//   "F", "N": fixed decimals (default 2), "N" with digit groups: 1234.5f "N0" -> "1,235".
//   "E": one digit, decimals (default 6), exponent of at least three digits: "1.234568E+004".
//   "D": integers only, zero-padded to the precision: -42 "D4" -> "-0042".
// Anything else that does not start with a letter is a custom format: "0" and "#" digit
// placeholders, "." decimal point, "," groups (or, before the point, divides by 1000), "%",
// "E0"/"E+0" exponents, up to three sections "positive;negative;zero", quoted '...' or "..."
// literals and \ escapes; every other character is copied. "00" pads to two digits.
//
// Floating-point values are first rounded to the type's precision (float 7 digits) and then to
// the format's decimals, each time half away from zero, as .NET Framework does: 0.25f "F1" is
// "0.3" and 1.0005f "F3" is "1.001". A value that rounds to zero is written without a sign
// ("0", "0.000"), negative zero included. NaN and infinities give the culture's texts.
// An unknown standard format (such as "X" or "D" for a float) logs an error and writes "G".
std::string ToString(std::int32_t value, std::string_view format = {}, const Culture& culture = Culture::Current());
std::string ToString(std::int64_t value, std::string_view format = {}, const Culture& culture = Culture::Current());
std::string ToString(float value, std::string_view format = {}, const Culture& culture = Culture::Current());
std::string ToString(double value, std::string_view format = {}, const Culture& culture = Culture::Current());

// One argument of a composite format: a number, a bool ("True"/"False") or a text (the format
// is ignored). Texts are referenced, not copied.
class FormatArg {
 public:
  template <class T>
    requires std::integral<T> && (!std::same_as<T, bool>) && (!std::same_as<T, char>) &&
             (!std::same_as<T, char8_t>) && (!std::same_as<T, char16_t>) && (!std::same_as<T, char32_t>) &&
             (!std::same_as<T, wchar_t>)
  FormatArg(T value) : kind_(sizeof(T) < 8 ? Kind::Int32 : Kind::Int64), integer_(static_cast<std::int64_t>(value)) {
    static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "64-bit unsigned arguments are not supported");
  }
  FormatArg(bool value) : kind_(Kind::Bool), integer_(value ? 1 : 0) {}
  FormatArg(float value) : kind_(Kind::Float), floating_(value) {}
  FormatArg(double value) : kind_(Kind::Double), floating_(value) {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const char* value) : kind_(Kind::Text), text_(value) {}

  std::string Write(std::string_view format, const Culture& culture) const;

 private:
  enum class Kind { Int32, Int64, Bool, Float, Double, Text };
  Kind kind_;
  std::int64_t integer_ = 0;
  double floating_ = 0;
  std::string_view text_;
};

// Fills a composite format: literal text with items "{index[,alignment][:format]}", where the
// format is one of those above and a positive alignment pads on the left, a negative one on the
// right ("{0,-6}"). "{{" and "}}" write single braces. A malformed item or an index without an
// argument is copied as it stands and logged as an error.
std::string FormatComposite(const Culture& culture, std::string_view composite, std::span<const FormatArg> args);

// Format("{0:n0} $", 1500) -> "1,500 $" in the current culture; Format(culture, ...) in another.
template <class... Args>
std::string Format(const Culture& culture, std::string_view composite, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatComposite(culture, composite, list);
}
template <class... Args>
std::string Format(std::string_view composite, const Args&... args) {
  return Format(Culture::Current(), composite, args...);
}

}  // namespace engine
