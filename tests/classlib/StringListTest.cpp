/*
 * Checks the order a string list sorts into and the changes it reports.
 */
#include "classlib/StringList.h"

#include <gtest/gtest.h>

namespace evo {
namespace {

TEST(StringList, SortsIgnoringCaseAndTakesTheObjectsAlong) {
  TStringList list;
  for (const wchar_t* text : {L"b", L"C", L"\u00C4", L"B"}) list.Add(text, list.Count());
  list.Sort();
  std::wstring order;
  for (int i = 0; i < list.Count(); ++i) order += list[i] + std::to_wstring(list.Objects(i));
  // Ä goes before b, as in a dictionary and not by code point; b and B are equal and keep the
  // order they were added in.
  EXPECT_EQ(order, L"\u00C42b0B3C1");
}

TEST(StringList, ReportsEachChangeOnceAndRefusesBadIndexes) {
  TStringList list;
  int changes = 0;
  auto count = [&](TObject*) { ++changes; };
  list.OnChange = count;
  list.Assign({L"a", L"b", L"c"});
  list.Delete(0);
  EXPECT_THROW(list.Put(2, L"x"), std::out_of_range);
  EXPECT_THROW(list.Delete(-1), std::out_of_range);
  // Assigning three strings is one change and deleting is another; the refused calls report none.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(list[0], L"b");
}

}  // namespace
}  // namespace evo
