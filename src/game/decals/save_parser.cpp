/*
 * Extracts typed values from "key=value" lines. GetString cuts out the value, and the vector and
 * colour forms split it at "*" through Pieces, which takes the number parser as an argument. The
 * plain and "Server" forms thus share their splitting and differ in the culture used and in the
 * comma replacement done first.
 */
#include "game/decals/save_parser.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/platform/culture.h"

namespace game {
namespace {

// The first `N` "*"-separated pieces of `value` read by `parse`; nothing when there are fewer.
template <std::size_t N, class Parse>
std::optional<std::array<float, N>> Pieces(std::string_view value, Parse&& parse) {
  std::array<float, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    std::size_t star = value.find('*');
    // Only the last piece may end without a "*": with N = 3, "1*2" fails at the second piece,
    // while "1*2*3*4" gives 1, 2, 3 and the rest is ignored.
    if (star == std::string_view::npos && i + 1 < N) return std::nullopt;
    std::optional<float> piece = parse(value.substr(0, star));
    if (!piece) return std::nullopt;
    out[i] = *piece;
    value = star == std::string_view::npos ? std::string_view() : value.substr(star + 1);
  }
  return out;
}

std::string WithDecimalPoints(std::string_view input) {
  std::string text(input);
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

std::optional<float> Current(std::string_view text) { return engine::ParseFloat(text, engine::Culture::Current()); }
std::optional<float> Invariant(std::string_view text) { return engine::ParseFloat(text, engine::Culture::Invariant()); }

}  // namespace

// "a=b=c" gives "b". The view points into the caller's text and is valid only as long as that
// text.
std::string_view SaveParser::GetString(std::string_view input) {
  std::size_t equals = input.find('=');
  if (equals == std::string_view::npos) return {};
  std::string_view rest = input.substr(equals + 1);
  return rest.substr(0, rest.find('='));
}

std::optional<std::int32_t> SaveParser::GetInt(std::string_view input) {
  return engine::ParseInt(GetString(input), engine::Culture::Current());
}

std::optional<float> SaveParser::GetFloat(std::string_view input) { return Current(GetString(input)); }

// A value that does not parse is an empty optional, which never equals 1, so it reads as false.
bool SaveParser::GetBool(std::string_view input) { return GetInt(input) == 1; }

std::optional<engine::Vector3> SaveParser::GetVector3(std::string_view input) {
  auto v = Pieces<3>(GetString(input), Current);
  if (!v) return std::nullopt;
  return engine::Vector3((*v)[0], (*v)[1], (*v)[2]);
}

std::optional<engine::Color> SaveParser::GetColor(std::string_view input) {
  auto v = Pieces<4>(GetString(input), Current);
  if (!v) return std::nullopt;
  return engine::Color((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

std::optional<float> SaveParser::GetFloatServer(std::string_view input) {
  // This copy has to outlive the view that GetString takes into it.
  std::string line = WithDecimalPoints(input);
  return Invariant(GetString(line));
}

std::optional<engine::Vector3> SaveParser::GetVector3Server(std::string_view input) {
  std::string line = WithDecimalPoints(input);
  auto v = Pieces<3>(GetString(line), Invariant);
  if (!v) return std::nullopt;
  return engine::Vector3((*v)[0], (*v)[1], (*v)[2]);
}

std::optional<engine::Color> SaveParser::GetColorServer(std::string_view input) {
  std::string line = WithDecimalPoints(input);
  auto v = Pieces<4>(GetString(line), Invariant);
  if (!v) return std::nullopt;
  return engine::Color((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

}  // namespace game
