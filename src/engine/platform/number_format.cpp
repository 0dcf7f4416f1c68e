#include "engine/platform/number_format.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

constexpr int kMaxDigits = 50;
constexpr int kInt32Precision = 10;
constexpr int kInt64Precision = 19;
constexpr int kFloatPrecision = 7;
constexpr int kDoublePrecision = 15;
// Significant digits that always hold the exact decimal expansion of a float or a double.
constexpr int kFloatExactDigits = 120;
constexpr int kDoubleExactDigits = 780;

// A finite value as decimal digits: value = 0.d1 d2 d3 ... x 10^scale.
struct DecimalNumber {
  char digits[kMaxDigits + 1] = {};  // NUL-terminated, no leading zeros, empty for zero
  int scale = 0;
  bool negative = false;
  int precision = 0;  // significant digits of the source type, the default of "G"
};

// Rounds to `pos` digits after the first, half away from zero, and drops trailing zeros.
// A result of zero loses its sign.
void RoundNumber(DecimalNumber& n, int pos) {
  char* dig = n.digits;
  int i = 0;
  while (i < pos && dig[i] != 0) ++i;
  if (i == pos && dig[i] >= '5') {
    while (i > 0 && dig[i - 1] == '9') --i;
    if (i > 0) {
      ++dig[i - 1];
    } else {
      ++n.scale;
      dig[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && dig[i - 1] == '0') --i;
  }
  if (i == 0) {
    n.scale = 0;
    n.negative = false;
  }
  dig[i] = 0;
}

DecimalNumber FromInteger(std::int64_t value, int precision) {
  DecimalNumber n;
  n.precision = precision;
  n.negative = value < 0;
  std::uint64_t magnitude = n.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char reversed[20];
  int count = 0;
  for (; magnitude != 0; magnitude /= 10) reversed[count++] = static_cast<char>('0' + magnitude % 10);
  for (int i = 0; i < count; ++i) n.digits[i] = reversed[count - 1 - i];
  n.scale = count;
  return n;
}

// Writes `value` > 0 with `digits` significant digits, correctly rounded, into `n` (the first
// precision + 1 of them, and the scale). False when the digits after those are all zeros: then
// rounding the tail may have carried into them, and only the exact expansion tells.
bool ReadDigits(DecimalNumber& n, double value, int digits) {
  char buffer[kDoubleExactDigits + 16];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
  const char* p = buffer;
  int count = 0;
  bool tailZero = true;
  for (; p < written.ptr && *p != 'e'; ++p) {
    if (*p == '.') continue;
    if (count <= n.precision) {
      n.digits[count++] = *p;
    } else if (*p != '0') {
      tailZero = false;
    }
  }
  int exponent = 0;
  if (p < written.ptr && *++p == '+') ++p;
  std::from_chars(p, written.ptr, exponent);
  n.digits[count] = 0;
  n.scale = exponent + 1;
  return !tailZero;
}

// The value's exact decimal expansion rounded once to `precision` significant digits, half away
// from zero. A short expansion serves unless its tail may hide a carry.
DecimalNumber FromFloating(double value, int precision, int exactDigits) {
  DecimalNumber n;
  n.precision = precision;
  n.negative = std::signbit(value);
  if (value == 0) {
    n.negative = false;
    return n;
  }
  constexpr int kShortDigits = 40;
  if (!ReadDigits(n, std::fabs(value), kShortDigits)) ReadDigits(n, std::fabs(value), exactDigits);
  RoundNumber(n, precision);
  return n;
}

struct StandardFormat {
  char letter;
  int digits;  // -1 when the format gives none
};

// A letter and up to two digits is a standard format; anything else is custom.
std::optional<StandardFormat> ParseStandardFormat(std::string_view format) {
  if (format.empty()) return StandardFormat{'G', -1};
  const char letter = format[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) || format.size() > 3) return std::nullopt;
  int digits = format.size() == 1 ? -1 : 0;
  for (char d : format.substr(1)) {
    if (d < '0' || d > '9') return std::nullopt;
    digits = digits * 10 + (d - '0');
  }
  return StandardFormat{letter, digits};
}

char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Next digit of the number, or '0' once its digits are used up.
char NextDigit(const char*& dig) { return *dig != 0 ? *dig++ : '0'; }

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign, const Culture& c) {
  out += expChar;
  if (value < 0) {
    out += c.negativeSign;
    value = -value;
  } else if (positiveSign) {
    out += c.positiveSign;
  }
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

// Integer part with `decimals` fixed decimals, optionally in digit groups.
void AppendFixed(std::string& out, const DecimalNumber& n, int decimals, bool grouped, const Culture& c) {
  const char* dig = n.digits;
  int digPos = n.scale;
  if (digPos > 0) {
    std::string integer;
    for (; digPos > 0; --digPos) integer += NextDigit(dig);
    if (grouped && c.groupSize > 0) {
      const auto size = static_cast<std::size_t>(c.groupSize);
      std::size_t head = integer.size() % size;
      if (head == 0) head = size;
      out.append(integer, 0, head);
      for (std::size_t i = head; i < integer.size(); i += size) {
        out += c.groupSeparator;
        out.append(integer, i, size);
      }
    } else {
      out += integer;
    }
  } else {
    out += '0';
  }
  if (decimals <= 0) return;
  out += c.decimalSeparator;
  if (digPos < 0) {
    const int zeros = std::min(-digPos, decimals);
    out.append(zeros, '0');
    decimals -= zeros;
  }
  for (; decimals > 0; --decimals) out += NextDigit(dig);
}

void AppendScientific(std::string& out, const DecimalNumber& n, int digits, char expChar, const Culture& c) {
  const char* dig = n.digits;
  out += NextDigit(dig);
  if (digits != 1) out += c.decimalSeparator;
  while (--digits > 0) out += NextDigit(dig);
  AppendExponent(out, n.digits[0] == 0 ? 0 : n.scale - 1, expChar, 3, true, c);
}

void AppendGeneral(std::string& out, const DecimalNumber& n, int maxDigits, char expChar, const Culture& c) {
  int digPos = n.scale;
  const bool scientific = digPos > maxDigits || digPos < -3;
  if (scientific) digPos = 1;
  const char* dig = n.digits;
  if (digPos > 0) {
    for (; digPos > 0; --digPos) out += NextDigit(dig);
  } else {
    out += '0';
  }
  if (*dig != 0 || digPos < 0) {
    out += c.decimalSeparator;
    for (; digPos < 0; ++digPos) out += '0';
    while (*dig != 0) out += *dig++;
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true, c);
}

// Writes `n` in a standard format; false (nothing written) when the format does not apply.
bool AppendStandard(std::string& out, DecimalNumber& n, StandardFormat f, bool integer, const Culture& c) {
  int digits = f.digits;
  switch (ToUpperAscii(f.letter)) {
    case 'F':
    case 'N': {
      if (digits < 0) digits = 2;
      RoundNumber(n, n.scale + digits);
      if (n.negative) out += c.negativeSign;
      AppendFixed(out, n, digits, ToUpperAscii(f.letter) == 'N', c);
      return true;
    }
    case 'E': {
      if (digits < 0) digits = 6;
      ++digits;
      RoundNumber(n, digits);
      if (n.negative) out += c.negativeSign;
      AppendScientific(out, n, digits, f.letter, c);
      return true;
    }
    case 'G': {
      if (digits < 1) digits = n.precision;
      RoundNumber(n, digits);
      if (n.negative) out += c.negativeSign;
      AppendGeneral(out, n, digits, f.letter == 'G' ? 'E' : 'e', c);
      return true;
    }
    case 'D': {
      if (!integer) return false;
      std::string body = n.digits[0] != 0 ? n.digits : "0";
      if (digits > static_cast<int>(body.size())) body.insert(0, digits - body.size(), '0');
      if (n.negative) out += c.negativeSign;
      out += body;
      return true;
    }
    default:
      return false;
  }
}

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // U+2030 in UTF-8

// Start of section `section` (0 positive, 1 negative, 2 zero) of a custom format; the first
// section when that one is missing or empty.
std::size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  std::size_t i = 0;
  while (i < format.size()) {
    const char ch = format[i++];
    if (ch == '\'' || ch == '"') {
      while (i < format.size() && format[i++] != ch) {
      }
    } else if (ch == '\\') {
      if (i < format.size()) ++i;
    } else if (ch == ';' && --section == 0) {
      return i < format.size() && format[i] != ';' ? i : 0;
    }
  }
  return 0;
}

// What one section of a custom format asks for, read before any digit is written.
struct CustomLayout {
  int digitCount = 0;       // digit placeholders
  int decimalPos = -1;      // placeholders before the decimal point
  int firstDigit = INT_MAX; // index of the first "0"
  int lastDigit = 0;        // index after the last "0"
  int scaleAdjust = 0;      // powers of ten from "%", per mille and scaling commas
  bool grouped = false;
  bool scientific = false;
};

CustomLayout ScanSection(std::string_view format, std::size_t start) {
  CustomLayout l;
  int thousandPos = -1;
  int thousandCount = 0;
  std::size_t i = start;
  while (i < format.size() && format[i] != ';') {
    if (format.substr(i).starts_with(kPerMille)) {
      l.scaleAdjust += 3;
      i += kPerMille.size();
      continue;
    }
    const char ch = format[i++];
    switch (ch) {
      case '#':
        ++l.digitCount;
        break;
      case '0':
        if (l.firstDigit == INT_MAX) l.firstDigit = l.digitCount;
        ++l.digitCount;
        l.lastDigit = l.digitCount;
        break;
      case '.':
        if (l.decimalPos < 0) l.decimalPos = l.digitCount;
        break;
      case ',':
        if (l.digitCount > 0 && l.decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == l.digitCount) {
              ++thousandCount;
              break;
            }
            l.grouped = true;
          }
          thousandPos = l.digitCount;
          thousandCount = 1;
        }
        break;
      case '%':
        l.scaleAdjust += 2;
        break;
      case '\'':
      case '"':
        while (i < format.size() && format[i++] != ch) {
        }
        break;
      case '\\':
        if (i < format.size()) ++i;
        break;
      case 'E':
      case 'e':
        if (i < format.size() && (format[i] == '0' || ((format[i] == '+' || format[i] == '-') &&
                                                       i + 1 < format.size() && format[i + 1] == '0'))) {
          while (++i < format.size() && format[i] == '0') {
          }
          l.scientific = true;
        }
        break;
      default:
        break;
    }
  }
  if (l.decimalPos < 0) l.decimalPos = l.digitCount;
  if (thousandPos >= 0) {
    if (thousandPos == l.decimalPos) {
      l.scaleAdjust -= thousandCount * 3;
    } else {
      l.grouped = true;
    }
  }
  return l;
}

std::string FormatCustom(DecimalNumber& n, std::string_view format, const Culture& c) {
  std::size_t section = FindSection(format, n.digits[0] == 0 ? 2 : n.negative ? 1 : 0);
  CustomLayout l;
  while (true) {
    l = ScanSection(format, section);
    if (n.digits[0] == 0) break;
    n.scale += l.scaleAdjust;
    RoundNumber(n, l.scientific ? l.digitCount : n.scale + l.digitCount - l.decimalPos);
    if (n.digits[0] != 0) break;
    const std::size_t zeroSection = FindSection(format, 2);
    if (zeroSection == section) break;
    section = zeroSection;
  }

  const int firstDigit = l.firstDigit < l.decimalPos ? l.decimalPos - l.firstDigit : 0;
  const int lastDigit = l.lastDigit > l.decimalPos ? l.decimalPos - l.lastDigit : 0;
  int digPos = l.scientific ? l.decimalPos : std::max(n.scale, l.decimalPos);
  int adjust = l.scientific ? 0 : n.scale - l.decimalPos;
  bool grouped = l.grouped && c.groupSize > 0;
  bool scientific = l.scientific;
  const char* dig = n.digits;

  std::string out;
  if (n.negative && section == 0) out += c.negativeSign;
  auto appendDigit = [&](char digit) {
    out += digit;
    if (grouped && digPos > 1 && (digPos - 1) % c.groupSize == 0) out += c.groupSeparator;
  };
  bool decimalWritten = false;
  std::size_t i = section;
  while (i < format.size() && format[i] != ';') {
    if (format.substr(i).starts_with(kPerMille)) {
      out += kPerMille;
      i += kPerMille.size();
      continue;
    }
    const char ch = format[i++];
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // The number has more integer digits than the format has placeholders: write the
      // extra ones at the first placeholder.
      for (; adjust > 0; --adjust, --digPos) appendDigit(NextDigit(dig));
    }
    switch (ch) {
      case '#':
      case '0': {
        char digit = 0;
        if (adjust < 0) {
          ++adjust;
          digit = digPos <= firstDigit ? '0' : 0;
        } else {
          digit = *dig != 0 ? *dig++ : digPos > lastDigit ? '0' : 0;
        }
        if (digit != 0) appendDigit(digit);
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        if (lastDigit < 0 || (l.decimalPos < l.digitCount && *dig != 0)) {
          out += c.decimalSeparator;
          decimalWritten = true;
        }
        break;
      case '%':
        out += c.percentSymbol;
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (i < format.size() && format[i] != ch) out += format[i++];
        if (i < format.size()) ++i;
        break;
      case '\\':
        if (i < format.size()) out += format[i++];
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int minDigits = 0;
        if (scientific && i < format.size() &&
            (format[i] == '0' || ((format[i] == '+' || format[i] == '-') && i + 1 < format.size() && format[i + 1] == '0'))) {
          if (format[i] == '0') ++minDigits;
          positiveSign = format[i] == '+';
          while (++i < format.size() && format[i] == '0') ++minDigits;
          AppendExponent(out, n.digits[0] == 0 ? 0 : n.scale - l.decimalPos, ch, std::min(minDigits, 10), positiveSign, c);
          scientific = false;
        } else {
          out += ch;
          if (i < format.size() && (format[i] == '+' || format[i] == '-')) out += format[i++];
          while (i < format.size() && format[i] == '0') out += format[i++];
        }
        break;
      }
      default:
        out += ch;
        break;
    }
  }
  return out;
}

std::string FormatNumber(DecimalNumber& n, std::string_view format, bool integer, const Culture& c) {
  const std::optional<StandardFormat> standard = ParseStandardFormat(format);
  if (!standard) return FormatCustom(n, format, c);
  std::string out;
  if (!AppendStandard(out, n, *standard, integer, c)) {
    Log::Error("unsupported number format \"{}\", writing the general format", format);
    AppendStandard(out, n, StandardFormat{'G', -1}, integer, c);
  }
  return out;
}

std::string FormatInteger(std::int64_t value, int precision, std::string_view format, const Culture& c) {
  DecimalNumber n = FromInteger(value, precision);
  return FormatNumber(n, format, true, c);
}

std::string FormatFloating(double value, bool single, std::string_view format, const Culture& c) {
  if (std::isnan(value)) return c.nanSymbol;
  if (std::isinf(value)) return value < 0 ? c.negativeInfinitySymbol : c.positiveInfinitySymbol;
  // Precise formats ask for more digits than the type's own precision.
  int precision = single ? kFloatPrecision : kDoublePrecision;
  if (const auto standard = ParseStandardFormat(format)) {
    const char letter = ToUpperAscii(standard->letter);
    if ((letter == 'E' && standard->digits >= precision) || (letter == 'G' && standard->digits > precision)) {
      precision = single ? kDoublePrecision : kDoublePrecision + 2;
    }
  }
  DecimalNumber n = FromFloating(value, precision, single ? kFloatExactDigits : kDoubleExactDigits);
  return FormatNumber(n, format, false, c);
}

// Number of characters, the unit of alignment.
std::size_t TextWidth(std::string_view text) { return utf8::Length(text); }

struct FormatItem {
  std::size_t index = 0;
  int alignment = 0;
  std::string_view format;
};

// Reads "index[,alignment][:format]", the text between the braces of an item.
std::optional<FormatItem> ParseItem(std::string_view text) {
  FormatItem item;
  std::size_t i = 0;
  auto skipSpaces = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  auto readNumber = [&](auto& target) {
    const std::size_t start = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      target = target * 10 + (text[i] - '0');
      if (target >= 1'000'000) return false;
    }
    return i > start;
  };
  if (!readNumber(item.index)) return std::nullopt;
  skipSpaces();
  if (i < text.size() && text[i] == ',') {
    ++i;
    skipSpaces();
    const bool left = i < text.size() && text[i] == '-';
    if (left) ++i;
    if (!readNumber(item.alignment)) return std::nullopt;
    if (left) item.alignment = -item.alignment;
    skipSpaces();
  }
  if (i < text.size()) {
    if (text[i] != ':') return std::nullopt;
    item.format = text.substr(i + 1);
    if (item.format.find('{') != std::string_view::npos) return std::nullopt;
  }
  return item;
}

}  // namespace

std::string ToString(std::int32_t value, std::string_view format, const Culture& culture) {
  return FormatInteger(value, kInt32Precision, format, culture);
}

std::string ToString(std::int64_t value, std::string_view format, const Culture& culture) {
  return FormatInteger(value, kInt64Precision, format, culture);
}

std::string ToString(float value, std::string_view format, const Culture& culture) {
  return FormatFloating(value, true, format, culture);
}

std::string ToString(double value, std::string_view format, const Culture& culture) {
  return FormatFloating(value, false, format, culture);
}

std::string FormatArg::Write(std::string_view format, const Culture& culture) const {
  switch (kind_) {
    case Kind::Int32:
      return FormatInteger(integer_, kInt32Precision, format, culture);
    case Kind::Int64:
      return FormatInteger(integer_, kInt64Precision, format, culture);
    case Kind::Bool:
      return integer_ != 0 ? "True" : "False";
    case Kind::Float:
      return ToString(static_cast<float>(floating_), format, culture);
    case Kind::Double:
      return ToString(floating_, format, culture);
    case Kind::Text:
      return std::string(text_);
  }
  return {};
}

std::string FormatComposite(const Culture& culture, std::string_view composite, std::span<const FormatArg> args) {
  std::string out;
  bool malformed = false;
  std::size_t i = 0;
  while (i < composite.size()) {
    const std::size_t brace = composite.find_first_of("{}", i);
    out.append(composite.substr(i, brace - i));
    if (brace == std::string_view::npos) break;
    i = brace;
    const char ch = composite[i];
    if (i + 1 < composite.size() && composite[i + 1] == ch) {  // "{{" or "}}"
      out += ch;
      i += 2;
      continue;
    }
    const std::size_t close = ch == '{' ? composite.find('}', i) : std::string_view::npos;
    const std::optional<FormatItem> item =
        close == std::string_view::npos ? std::nullopt : ParseItem(composite.substr(i + 1, close - i - 1));
    if (!item || item->index >= args.size()) {
      const std::size_t end = close == std::string_view::npos ? i + 1 : close + 1;
      out.append(composite.substr(i, end - i));
      i = end;
      malformed = true;
      continue;
    }
    const std::string text = args[item->index].Write(item->format, culture);
    const std::size_t width = static_cast<std::size_t>(std::abs(item->alignment));
    const std::size_t padding = width > TextWidth(text) ? width - TextWidth(text) : 0;
    if (item->alignment > 0) out.append(padding, ' ');
    out += text;
    if (item->alignment < 0) out.append(padding, ' ');
    i = close + 1;
  }
  if (malformed) Log::Error("malformed format \"{}\" for {} argument(s), copied as it stands", composite, args.size());
  return out;
}

}  // namespace engine
