#include "classlib/Strings.h"

#include <limits>

namespace evo {

std::wstring LowerCase(std::wstring_view text) {
  std::wstring lowered(text);
  for (wchar_t& character : lowered) {
    if (character >= L'A' && character <= L'Z') character += L'a' - L'A';
  }
  return lowered;
}

std::wstring_view Trim(std::wstring_view text) {
  while (!text.empty() && text.front() <= L' ') text.remove_prefix(1);
  while (!text.empty() && text.back() <= L' ') text.remove_suffix(1);
  return text;
}

int32_t StrToIntDef(std::wstring_view text, int32_t fallback) {
  text = Trim(text);
  const bool isNegative = text.starts_with(L'-');
  if (isNegative || text.starts_with(L'+')) text.remove_prefix(1);
  if (text.empty()) return fallback;

  const int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + isNegative;
  int64_t magnitude = 0;
  for (const wchar_t digit : text) {
    if (digit < L'0' || digit > L'9') return fallback;
    magnitude = magnitude * 10 + (digit - L'0');
    if (magnitude > limit) return fallback;
  }
  return static_cast<int32_t>(isNegative ? -magnitude : magnitude);
}

}  // namespace evo
