#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The number conventions of one culture: which characters separate decimals and digit groups,
// how signs are written, and the texts of the special floating-point values. Formatting
// (engine/platform/number_format.h) and parsing below follow these.
struct Culture {
  std::string name;                    // "", "en-US", "tr-TR"
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  int groupSize = 3;                   // digits per group; 0 or less writes no groups
  std::string negativeSign = "-";
  std::string positiveSign = "+";
  std::string percentSymbol = "%";
  std::string nanSymbol = "NaN";
  std::string positiveInfinitySymbol = "Infinity";
  std::string negativeInfinitySymbol = "-Infinity";

  bool operator==(const Culture&) const = default;

  // Invariant: decimal point, comma groups. English (en-US): the same numbers under its own
  // name. Turkish (tr-TR): decimal comma, dot groups.
  static const Culture& Invariant();
  static const Culture& English();
  static const Culture& Turkish();

  // The culture of a POSIX locale name such as "tr_TR.UTF-8", "en_GB" or "tr": chosen by the
  // language part, case-insensitively. "C", "POSIX", empty and unknown languages give Invariant.
  static const Culture& FromLocaleName(std::string_view locale);
  // The culture of the first non-empty of LC_ALL, LC_NUMERIC and LANG; Invariant when none is set.
  static const Culture& FromEnvironment();

  // The culture numbers are formatted and parsed with by default. Taken from the environment on
  // first use; SetCurrent replaces it (a copy is kept). Main thread only.
  static const Culture& Current();
  static void SetCurrent(const Culture& culture);
};

// Sets the current culture for the lifetime of the object and restores the previous one after.
class ScopedCulture {
 public:
  explicit ScopedCulture(const Culture& culture) : previous_(Culture::Current()) { Culture::SetCurrent(culture); }
  ~ScopedCulture() { Culture::SetCurrent(previous_); }
  ScopedCulture(const ScopedCulture&) = delete;
  ScopedCulture& operator=(const ScopedCulture&) = delete;

 private:
  Culture previous_;
};

// Parsing of numbers written in a culture. Accepted: leading and trailing white space (space,
// tab, line breaks), one leading sign (the culture's positive or negative sign), digits with
// the culture's group separators in the integer part, and for floating-point values the
// culture's decimal separator, an exponent ("1E-05", "2e+3") and the culture's NaN and infinity
// texts. Digit groups must be well formed: a first group of one to three digits not starting
// with 0, then groups of exactly groupSize digits ("1,234,567", not "1,2" or "0,550"). Anything
// else, a value out of the type's range, or empty text gives nothing; parsing never throws.
// Floating-point values too small for the type read as zero.
std::optional<std::int32_t> ParseInt(std::string_view text, const Culture& culture = Culture::Current());
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Current());
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Current());

}  // namespace engine
