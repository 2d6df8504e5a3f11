/*
 * Writes values to a scratch registry and checks what TRegistry and TRegIniFile make of them,
 * including text without a terminator and values of the wrong type.
 */
#include "classlib/Registry.h"

#include <gtest/gtest.h>

#include "tests/kit/ScratchRegistry.h"

namespace evo {
namespace {

const std::wstring kKey = L"Software\\Sample";

TEST(Registry, ReadsTextOfAnyLengthWithOrWithoutItsTerminator) {
  TScratchRegistry scratch;
  const std::wstring longText(3000, L'x');
  scratch.WriteString(HKEY_CURRENT_USER, kKey, L"Long", longText);
  // Stores three characters and no terminator; the reader has to end the text itself.
  scratch.WriteBytes(HKEY_CURRENT_USER, kKey, L"Open", REG_SZ, L"abcdef", 3 * sizeof(wchar_t));

  TRegistry registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly(kKey));
  EXPECT_EQ(registry.ReadString(L"Long"), longText);
  EXPECT_EQ(registry.ReadString(L"Open"), L"abc");
  EXPECT_EQ(registry.ReadString(L"Missing"), L"");
  EXPECT_EQ(registry.GetValueNames(), (std::vector<std::wstring>{L"Long", L"Open"}));

  EXPECT_FALSE(registry.OpenKeyReadOnly(L"Software\\Other"));
  // A failed open also lets go of the key that was open before.
  EXPECT_EQ(registry.ReadString(L"Long"), L"");
}

TEST(Registry, AnIniIntegerIsDecimalText) {
  TScratchRegistry scratch;
  // Stored as a number, its first byte is the character 7, so a reader that ignored the value's
  // type would return 7 instead of the default.
  const DWORD digitSeven = '7';
  scratch.WriteString(HKEY_CURRENT_USER, kKey, L"Text", L"-144");
  scratch.WriteString(HKEY_CURRENT_USER, kKey, L"Junk", L"12 px");
  scratch.WriteBytes(HKEY_CURRENT_USER, kKey, L"Word", REG_DWORD, &digitSeven, sizeof digitSeven);

  const TRegIniFile ini;
  EXPECT_EQ(ini.ReadInteger(kKey, L"Text", 5), -144);
  for (const wchar_t* name : {L"Junk", L"Word", L"Missing"}) EXPECT_EQ(ini.ReadInteger(kKey, name, 5), 5) << name;
  EXPECT_EQ(ini.ReadInteger(L"Software\\Other", L"Text", 5), 5);
}

}  // namespace
}  // namespace evo
