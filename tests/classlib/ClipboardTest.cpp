#include "classlib/Clipboard.h"

#include <gtest/gtest.h>

namespace evo {
namespace {

TEST(Clipboard, TextComesBackUntilAnotherFormatReplacesIt) {
  ASSERT_TRUE(SetClipboardText(L"Gr\u00FC\u00DFe \u266A"));
  EXPECT_TRUE(ClipboardHasText());
  EXPECT_EQ(ClipboardText(), L"Gr\u00FC\u00DFe \u266A");

  const UINT format = RegisterClipboardFormatW(L"Clipboard test");
  const std::byte bytes[4] = {};
  ASSERT_TRUE(TClipboard().SetAsHandle(format, CopyToGlobalMemory(bytes)));
  EXPECT_TRUE(TClipboard::HasFormat(format));
  EXPECT_EQ(ClipboardText(), L"");
}

}  // namespace
}  // namespace evo
