#include "classlib/StringList.h"

#include <algorithm>
#include <stdexcept>

#include "classlib/Win32.h"

namespace evo {

int TStringList::Add(std::wstring text, intptr_t object) {
  const int index = Count();
  FEntries.push_back({std::move(text), object});
  OnChange(this);
  return index;
}

void TStringList::Put(int index, std::wstring text) {
  FEntries.at(size_t(index)).Text = std::move(text);
  OnChange(this);
}

void TStringList::Delete(int index) {
  if (!HasIndex(index)) throw std::out_of_range("List index out of bounds");
  FEntries.erase(FEntries.begin() + index);
  OnChange(this);
}

void TStringList::Clear() {
  if (FEntries.empty()) return;
  FEntries.clear();
  OnChange(this);
}

void TStringList::Assign(const TStringList& source) {
  FEntries = source.FEntries;
  OnChange(this);
}

void TStringList::Assign(std::initializer_list<std::wstring_view> strings) {
  std::vector<TEntry> entries;
  for (const std::wstring_view text : strings) entries.push_back({std::wstring(text)});
  FEntries = std::move(entries);
  OnChange(this);
}

void TStringList::Sort() {
  std::ranges::stable_sort(FEntries, [](const TEntry& a, const TEntry& b) {
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.Text.data(), int(a.Text.size()), b.Text.data(),
                          int(b.Text.size())) == CSTR_LESS_THAN;
  });
  OnChange(this);
}

}  // namespace evo
