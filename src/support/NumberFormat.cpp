#include "support/NumberFormat.h"

#include <charconv>
#include <iterator>

#include "classlib/Strings.h"

namespace evo {

std::wstring FloatToStr(double value) {
  constexpr int kSignificantDigits = 15;
  char text[32];
  return {text, std::to_chars(text, std::end(text), value, std::chars_format::general, kSignificantDigits).ptr};
}

std::optional<double> TryStrToFloat(std::wstring_view text) {
  text = Trim(text);
  if (text.find_first_not_of(L"+-.0123456789eE") != text.npos) return std::nullopt;
  if (text.starts_with(L'+') && !text.starts_with(L"+-")) text.remove_prefix(1);

  const std::string narrow(text.begin(), text.end());
  const char* const end = narrow.data() + narrow.size();
  double value = 0;
  const auto [stop, error] = std::from_chars(narrow.data(), end, value);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace evo
