#include "engine/platform/culture.h"

#include "engine/core/log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine {
namespace {

Culture MakeCulture(std::string name, std::string decimalSeparator, std::string groupSeparator) {
  Culture culture;
  culture.name = std::move(name);
  culture.decimalSeparator = std::move(decimalSeparator);
  culture.groupSeparator = std::move(groupSeparator);
  return culture;
}

Culture& CurrentStorage() {
  static Culture current = Culture::FromEnvironment();
  return current;
}

char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

// Consumes `prefix` from the front of `text` when it is there.
bool Take(std::string_view& text, std::string_view prefix) {
  if (prefix.empty() || !text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::string_view TakeDigits(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  std::string_view digits = text.substr(0, n);
  text.remove_prefix(n);
  return digits;
}

// A number split into its parts, with the culture's separators already removed.
struct ScannedNumber {
  bool negative = false;
  std::string integerDigits;
  std::string fractionDigits;
  long exponent = 0;  // saturated far beyond any floating-point range
};

// Reads the integer part: digits, optionally in well-formed groups.
bool ScanIntegerPart(std::string_view& text, const Culture& culture, std::string& digits) {
  std::string_view first = TakeDigits(text);
  digits.assign(first);
  if (culture.groupSize <= 0) return true;
  const auto groupSize = static_cast<std::size_t>(culture.groupSize);
  bool grouped = false;
  while (!text.empty() && text.starts_with(culture.groupSeparator) && !culture.groupSeparator.empty()) {
    if (!grouped && (first.empty() || first.size() > groupSize || first.front() == '0')) return false;
    grouped = true;
    text.remove_prefix(culture.groupSeparator.size());
    std::string_view group = TakeDigits(text);
    if (group.size() != groupSize) return false;
    digits.append(group);
  }
  return true;
}

std::optional<ScannedNumber> Scan(std::string_view text, const Culture& culture, bool floating) {
  text = Trim(text);
  ScannedNumber number;
  if (Take(text, culture.negativeSign)) {
    number.negative = true;
  } else {
    Take(text, culture.positiveSign);
  }
  if (!ScanIntegerPart(text, culture, number.integerDigits)) return std::nullopt;
  if (floating && Take(text, culture.decimalSeparator)) number.fractionDigits.assign(TakeDigits(text));
  if (number.integerDigits.empty() && number.fractionDigits.empty()) return std::nullopt;

  if (floating && !text.empty() && (text.front() == 'e' || text.front() == 'E')) {
    std::string_view rest = text.substr(1);
    bool negativeExponent = Take(rest, culture.negativeSign);
    if (!negativeExponent) Take(rest, culture.positiveSign);
    std::string_view digits = TakeDigits(rest);
    if (digits.empty()) return std::nullopt;
    for (char d : digits) number.exponent = std::min(number.exponent * 10 + (d - '0'), 1'000'000L);
    if (negativeExponent) number.exponent = -number.exponent;
    text = rest;
  }
  if (!text.empty()) return std::nullopt;
  return number;
}

std::optional<float> SpecialValue(std::string_view text, const Culture& culture) {
  text = Trim(text);
  if (text == culture.nanSymbol) return std::numeric_limits<float>::quiet_NaN();
  if (text == culture.positiveInfinitySymbol) return std::numeric_limits<float>::infinity();
  if (text == culture.negativeInfinitySymbol) return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

// Decimal exponent of the leading non-zero digit, or nothing when every digit is zero.
std::optional<long> LeadingDigitExponent(const ScannedNumber& number) {
  std::size_t i = number.integerDigits.find_first_not_of('0');
  if (i != std::string::npos) return static_cast<long>(number.integerDigits.size() - i - 1) + number.exponent;
  std::size_t f = number.fractionDigits.find_first_not_of('0');
  if (f != std::string::npos) return -static_cast<long>(f + 1) + number.exponent;
  return std::nullopt;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text, const Culture& culture) {
  if (auto special = SpecialValue(text, culture)) return static_cast<T>(*special);
  auto number = Scan(text, culture, true);
  if (!number) return std::nullopt;

  std::string normal = number->negative ? "-" : "";
  normal += number->integerDigits.empty() ? "0" : number->integerDigits;
  if (!number->fractionDigits.empty()) normal += "." + number->fractionDigits;
  normal += "e" + std::to_string(number->exponent);

  T value{};
  auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (end != normal.data() + normal.size()) return std::nullopt;
  const bool tiny = LeadingDigitExponent(*number).value_or(0) < 0;
  if (error == std::errc::result_out_of_range || (error == std::errc() && std::isinf(value))) {
    if (!tiny) return std::nullopt;
    return number->negative ? -T(0) : T(0);
  }
  if (error != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture culture = MakeCulture("", ".", ",");
  return culture;
}

const Culture& Culture::English() {
  static const Culture culture = MakeCulture("en-US", ".", ",");
  return culture;
}

const Culture& Culture::Turkish() {
  static const Culture culture = MakeCulture("tr-TR", ",", ".");
  return culture;
}

const Culture& Culture::FromLocaleName(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string language(locale.substr(0, locale.find_first_of("_-")));
  for (char& c : language) c = ToLowerAscii(c);
  if (language == "tr") return Turkish();
  if (language == "en") return English();
  return Invariant();
}

const Culture& Culture::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const Culture& culture = FromLocaleName(value);
    Log::Info("number culture {} from {}={}", culture.name.empty() ? "invariant" : culture.name, variable, value);
    return culture;
  }
  return Invariant();
}

const Culture& Culture::Current() { return CurrentStorage(); }

void Culture::SetCurrent(const Culture& culture) { CurrentStorage() = culture; }

std::optional<std::int32_t> ParseInt(std::string_view text, const Culture& culture) {
  auto number = Scan(text, culture, false);
  if (!number) return std::nullopt;
  constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (char d : number->integerDigits) {
    magnitude = magnitude * 10 + (d - '0');
    if (magnitude > limit) return std::nullopt;
  }
  const std::int64_t value = number->negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
  return ParseFloating<float>(text, culture);
}

std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
  return ParseFloating<double>(text, culture);
}

}  // namespace engine
