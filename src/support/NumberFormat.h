// The library's one number format: a decimal point and no thousands separator, whatever locale the user or the host
// sets.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace evo {

inline constexpr wchar_t DecimalSeparator = L'.';

/// With up to 15 significant digits.
std::wstring FloatToStr(double value);
/// Empty unless the trimmed text is a finite number; a sign and an exponent are allowed.
std::optional<double> TryStrToFloat(std::wstring_view text);

}  // namespace evo
