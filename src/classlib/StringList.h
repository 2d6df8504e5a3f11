// A list of strings that reports its changes.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "classlib/Event.h"
#include "classlib/Watch.h"

namespace evo {

/// Each string carries a number of the owner's, its object. An index out of range throws `std::out_of_range`.
class TStringList : public TObject {
 public:
  TStringList() = default;
  TStringList(std::initializer_list<std::wstring_view> strings) { Assign(strings); }

  int Count() const { return int(FEntries.size()); }
  bool HasIndex(int index) const { return index >= 0 && index < Count(); }
  const std::wstring& operator[](int index) const { return FEntries.at(size_t(index)).Text; }
  intptr_t Objects(int index) const { return FEntries.at(size_t(index)).Object; }

  /// Answers the index of the new entry.
  int Add(std::wstring text, intptr_t object = 0);
  /// Replaces a string; its object stays.
  void Put(int index, std::wstring text);
  void Delete(int index);
  void Clear();

  /// Replace the whole contents, with one `OnChange`.
  void Assign(const TStringList& source);
  void Assign(std::initializer_list<std::wstring_view> strings);

  /// By the user's locale, ignoring case. Equal strings keep their order.
  void Sort();

  TNotifyEvent OnChange;

 private:
  struct TEntry {
    std::wstring Text;
    intptr_t Object = 0;
  };

  std::vector<TEntry> FEntries;
};

}  // namespace evo
