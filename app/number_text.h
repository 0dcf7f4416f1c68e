#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// What a number given on the command line or in a script may be.
struct NumberRange {
  double min = 0.0;
  double max = 0.0;
  bool whole = false;  // a count, a scene or level number: no fraction
};

struct NumberRead {
  std::optional<double> value;
  std::string error;  // when there is no value: "'2.5' is not a whole number", ...
};

// Reads a decimal number from the whole of `text` ("12", "-0.5", "1e3") and checks it against
// `range`: finite, within it, and whole when asked. The value returned is the one checked, so a
// caller converts it to its integer type without a second parse and without leaving that
// type's range. Text that names no decimal number ("nan", "inf", "0.5abc", " 1", "") and numbers
// too large or too small to hold ("1e400", "1e-315") are refused.
NumberRead ReadNumber(std::string_view text, const NumberRange& range);

// The text for a message quoting input: at most `limit` characters (then "..."), with control
// and non-ASCII bytes written as \xHH so that nothing invisible hides in the message.
std::string QuoteInput(std::string_view text, std::size_t limit = 120);

}  // namespace app
