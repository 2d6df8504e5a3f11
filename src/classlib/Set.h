// Typed sets of enumerators.

#pragma once

#include <cstdint>
#include <initializer_list>

namespace evo {

/// An enumerator's value is its bit number, so it must be less than the width of `TBits`.
template <class TEnum, class TBits = uint32_t>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<TEnum> members) {
    for (const TEnum member : members) Include(member);
  }

  /// For sets that are stored, or cross a binary interface.
  static constexpr TSet FromBits(TBits bits) {
    TSet set;
    set.FBits = bits;
    return set;
  }
  constexpr TBits Bits() const { return FBits; }

  constexpr bool IsEmpty() const { return FBits == 0; }
  constexpr bool Has(TEnum member) const { return (FBits & Bit(member)) != 0; }
  constexpr bool HasAny(TSet members) const { return (FBits & members.FBits) != 0; }
  constexpr bool HasAll(TSet members) const { return (FBits & members.FBits) == members.FBits; }

  constexpr void Include(TEnum member) { FBits |= Bit(member); }
  constexpr void Exclude(TEnum member) { FBits &= TBits(~Bit(member)); }
  constexpr void Put(TEnum member, bool included) { included ? Include(member) : Exclude(member); }

  /// Union, difference, intersection, and the members that are in just one of the two.
  friend constexpr TSet operator+(TSet a, TSet b) { return FromBits(a.FBits | b.FBits); }
  friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.FBits & TBits(~b.FBits)); }
  friend constexpr TSet operator&(TSet a, TSet b) { return FromBits(a.FBits & b.FBits); }
  friend constexpr TSet operator^(TSet a, TSet b) { return FromBits(a.FBits ^ b.FBits); }

  friend constexpr TSet operator+(TSet set, TEnum member) { return set + TSet{member}; }
  friend constexpr TSet operator-(TSet set, TEnum member) { return set - TSet{member}; }
  constexpr TSet& operator+=(TSet members) { return *this = *this + members; }
  constexpr TSet& operator-=(TSet members) { return *this = *this - members; }

  friend constexpr bool operator==(TSet, TSet) = default;

 private:
  static constexpr TBits Bit(TEnum member) { return TBits(TBits{1} << static_cast<int>(member)); }

  TBits FBits = 0;
};

}  // namespace evo
