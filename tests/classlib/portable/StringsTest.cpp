/*
 * Checks the parsing of integers and the splitting of file paths, mostly at the edges of what is
 * accepted.
 */
#include "classlib/Strings.h"

#include <gtest/gtest.h>

#include "classlib/FileNames.h"

namespace evo {
namespace {

TEST(Strings, StrToIntDefTakesWhole32BitDecimalsOnly) {
  EXPECT_EQ(StrToIntDef(L" +42\t", 7), 42);
  EXPECT_EQ(StrToIntDef(L"2147483647", 7), INT32_MAX);
  EXPECT_EQ(StrToIntDef(L"-2147483648", 7), INT32_MIN);
  // Anything but one complete decimal within 32 bits gives the default, including values just one
  // beyond either limit.
  for (const wchar_t* text :
       {L"", L"-", L"1.5", L"1 2", L"0x10", L"2147483648", L"-2147483649", L"99999999999999999999"}) {
    EXPECT_EQ(StrToIntDef(text, 7), 7) << text;
  }
}

// A dot in a folder name starts no extension, so "C:\v1.2\font" has none. A slash and the drive's
// colon separate as a backslash does: "C:a" splits into "C:" and "a".
TEST(FileNames, SplitsAtTheLastSeparatorAndTheLastDotAfterIt) {
  const struct {
    const wchar_t *Path, *Folder, *Name, *Extension;
  } cases[] = {
      {L"C:\\a\\b.c.ttf", L"C:\\a\\", L"b.c.ttf", L".ttf"},
      {L"C:\\v1.2\\font", L"C:\\v1.2\\", L"font", L""},
      {L"Z:/tmp/a.png", L"Z:/tmp/", L"a.png", L".png"},
      {L"C:a", L"C:", L"a", L""},
      {L"", L"", L"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractFilePath(c.Path), c.Folder);
    EXPECT_EQ(ExtractFileName(c.Path), c.Name);
    EXPECT_EQ(ExtractFileExt(c.Path), c.Extension);
  }
  EXPECT_EQ(ChangeFileExt(L"v1.2\\font", L".ttf"), L"v1.2\\font.ttf");
}

TEST(FileNames, AddBackslashAddsOneAtMost) {
  EXPECT_EQ(AddBackslash(L"C:\\a"), L"C:\\a\\");
  EXPECT_EQ(AddBackslash(L"C:\\a\\"), L"C:\\a\\");
  // An empty path stays empty, as a lone backslash would turn it into the root.
  EXPECT_EQ(AddBackslash(L""), L"");
}

}  // namespace
}  // namespace evo
