/*
 * Feeds StripHintFields captions that open with caret fields and expects only the leading fields
 * to go: a lone caret survives, and a caret after plain text is left alone.
 */
#include "plugin/HintFields.h"

#include <gtest/gtest.h>

namespace evo {
namespace {

TEST(HintFields, AreStrippedFromTheFrontOnly) {
  const std::pair<std::wstring_view, std::wstring_view> cases[] = {
      {L"^b^aMode", L"Mode"},
      {L"^^Ctrl+O^Offset", L"Offset"},
      {L"^_F1^^`F2^^bName", L"Name"},
      {L"^", L"^"},
      {L"^b", L""},
      {L"^_Open", L"Open"},
      {L"x^b", L"x^b"},
      {L"^bx^2", L"x^2"},
  };
  for (const auto& [hint, stripped] : cases) EXPECT_EQ(std::wstring(StripHintFields(hint)), std::wstring(stripped));
}

}  // namespace
}  // namespace evo
