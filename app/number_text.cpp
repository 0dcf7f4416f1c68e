#include "app/number_text.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace app {
namespace {

std::string Bound(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return fmt::format("{}", static_cast<long long>(v));
  return fmt::format("{}", v);
}

std::string RangeText(const NumberRange& range) {
  return fmt::format("{} from {} to {}", range.whole ? "a whole number" : "a number", Bound(range.min),
                     Bound(range.max));
}

}  // namespace

NumberRead ReadNumber(std::string_view text, const NumberRange& range) {
  double value = 0.0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // from_chars also reads "nan" and "inf"; neither is a number a run can use.
  if (text.empty() || end != last || (ec != std::errc() && ec != std::errc::result_out_of_range) ||
      (ec == std::errc() && !std::isfinite(value))) {
    return {std::nullopt, "'" + QuoteInput(text) + "' is not a number"};
  }
  // A subnormal number (1e-315) has lost its precision: as unusable as one beyond the type.
  bool unheld = ec == std::errc::result_out_of_range || std::fpclassify(value) == FP_SUBNORMAL;
  if (unheld || value < range.min || value > range.max) {
    return {std::nullopt, "'" + QuoteInput(text) + "' is out of range: use " + RangeText(range)};
  }
  if (range.whole && value != std::floor(value)) {
    return {std::nullopt, "'" + QuoteInput(text) + "' is not a whole number: use " + RangeText(range)};
  }
  return {value, {}};
}

std::string QuoteInput(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t shown = 0;
  for (unsigned char c : text) {
    if (shown == limit) return out + "...";
    if (c < 0x20 || c >= 0x7f) {
      out += fmt::format("\\x{:02X}", c);
    } else {
      out += static_cast<char>(c);
    }
    ++shown;
  }
  return out;
}

}  // namespace app
