/*
 * Builds menus from lines of text, each a path of submenus or sections followed by a caption, and
 * answers questions about single items. For each line the path is cut off and an item made from
 * the rest; when the path differs from the last one, it is followed again from the start to find
 * the parent and index for the item. Submenus and titles are made on the way, the first time a
 * path needs them.
 */
#include "widgets/QuickPopup/MenuItem.h"

#include <algorithm>

#include "classlib/StringList.h"
#include "classlib/Strings.h"

namespace evo {
namespace {

/// Where the next item goes.
struct TPlace {
  TMenuItem* Parent;
  int Index;
};

/// The first of the items from `from` on that passes the test; the number of items when none does.
template <class TTest>
int FindItem(const TMenuItem& parent, int from, TTest test) {
  const auto& items = parent.Items();
  // When nothing is found, the result is also the index at which an insertion appends.
  return int(std::find_if(items.begin() + std::min(from, parent.Count()), items.end(), test) - items.begin());
}

/// Like the items of the lines, it has no owner: the item it sits in frees it.
TMenuItem* InsertUnowned(TMenuItem& parent, int index, std::wstring caption, TQuickMenuItemFlags flags = {}) {
  auto item = CreateOwned<TQuickMenuItem>();
  item->SetCaption(std::move(caption));
  item->SetFlags(flags);
  parent.Insert(index, item.get());
  return item.release();
}

/// New submenus are kept together, ahead of the plain items.
TPlace EnterSubmenu(TPlace from, std::wstring_view name) {
  TMenuItem& parent = *from.Parent;
  // Only an item that has children counts as a submenu, so a plain item of the same name is left
  // alone and a submenu is made beside it.
  const int found =
      FindItem(parent, from.Index, [&](const TMenuItem* item) { return item->Count() > 0 && item->Caption() == name; });
  if (found < parent.Count()) return {parent.Item(found), 0};

  const int afterSubmenus = FindItem(parent, from.Index, [](const TMenuItem* item) { return item->Count() == 0; });
  return {InsertUnowned(parent, afterSubmenus, std::wstring(name), {qmfNormalCaption}), 0};
}

TPlace EnterSection(TPlace from, std::wstring_view name) {
  TMenuItem& parent = *from.Parent;
  const std::wstring caption = std::wstring(L"-").append(name);
  const int title =
      FindItem(parent, from.Index, [&](const TMenuItem* item) { return item->IsLine() && item->Caption() == caption; });
  // A new title goes to the end of the parent, so sections stand in the order in which the lines
  // first name them.
  if (title == parent.Count()) InsertUnowned(parent, title, caption);
  return {&parent, title + 1};
}

/// Follows a path from `place`, making the submenus and sections that are missing.
TPlace FollowPath(TPlace place, std::wstring_view path, TMenuBuildMode mode) {
  bool asSection = mode != bmSubmenus;
  // An empty name ends the path. So does an empty separator, which is found at 0 and would keep
  // the loop going forever.
  for (size_t end; (end = path.find(MenuPathSeparator)) != path.npos && end > 0;) {
    const std::wstring_view name = path.substr(0, end);
    place = asSection ? EnterSection(place, name) : EnterSubmenu(place, name);
    path.remove_prefix(end + MenuPathSeparator.size());
    if (mode == bmAlternating) asSection = !asSection;
  }
  if (!asSection) return {place.Parent, place.Parent->Count()};
  // Before the next line, so that a section grows at its end: where sections alone are used and
  // the menu holds "-A", "x", "-B", section A starts at 1 and the new item goes to 2.
  return {place.Parent, FindItem(*place.Parent, place.Index, [](const TMenuItem* item) { return item->IsLine(); })};
}

/// With its last separator.
std::wstring_view PathOf(std::wstring_view line) {
  // An empty separator would be found at the end of the line and make all of it a path.
  const size_t last = MenuPathSeparator.empty() ? line.npos : line.rfind(MenuPathSeparator);
  return last == line.npos ? std::wstring_view() : line.substr(0, last + MenuPathSeparator.size());
}

}  // namespace

void TQuickMenuItem::Click() {
  // The radio item that is already checked ignores the click, so the base class does not get to
  // handle it.
  if (!RadioItem() || !Checked()) TMenuItem::Click();
}

TQuickMenuItemFlags GetQuickMenuItemFlags(const TMenuItem& item) {
  const auto* quickItem = dynamic_cast<const TQuickMenuItem*>(&item);
  return quickItem ? quickItem->Flags() : TQuickMenuItemFlags();
}

bool IsSelectable(const TMenuItem& item) { return item.Visible() && item.Enabled() && !item.IsLine(); }

TSeparatorKind GetSeparatorKind(std::wstring_view caption) {
  if (!caption.starts_with(L'-')) return skNone;
  return caption.size() == 1 ? skPlain : skTitled;
}

void UseCaptionsAsHints(TMenuItem& parent) {
  for (TMenuItem* item : parent.Items()) {
    // What lies under a hidden or disabled item can never show.
    if (!item->Enabled() || !item->Visible()) continue;
    std::wstring caption = item->Caption();
    // A hint that was set is kept, so after a second call the hints still show the captions of the
    // first.
    if (item->Hint().empty() && caption.size() >= 2 && GetSeparatorKind(caption) == skNone) {
      std::erase(caption, L'&');
      item->SetHint(std::move(caption));
    }
    UseCaptionsAsHints(*item);
  }
}

TQuickMenuItem* AddQuickMenuItem(TMenuItem* parent, int index, std::wstring caption, TNotifyEvent onClick) {
  auto* item = Create<TQuickMenuItem>(parent);
  item->SetCaption(std::move(caption));
  item->OnClick = onClick;
  parent->Insert(index < 0 ? parent->Count() : index, item);
  return item;
}

void BuildQuickMenuFromStrings(TMenuItem* parent, const TStringList& lines, TMenuBuildMode mode, int tagBase,
                               TNotifyEvent onClick, TOnItemCreated onItemCreated, TMenuBuildFlags flags) {
  // Paths are searched from here on, so lines never join submenus or sections that the menu had
  // before.
  const TPlace start{parent, parent->Count()};
  TPlace place = start;
  std::wstring previousPath;
  for (int index = 0; index < lines.Count(); ++index) {
    const std::wstring path(PathOf(lines[index]));

    auto item = CreateOwned<TQuickMenuItem>();
    item->SetCaption(lines[index].substr(path.size()));
    item->SetDefault(LowerCase(item->Caption()) == L"default");
    if (!item->IsLine()) item->SetFlags({qmfNormalCaption});
    // The index counts separators too, so that tag less `tagBase` is the line's number: with a
    // base of 100, the third line gets 102.
    item->SetTag(tagBase + (flags.Has(bfTagFromObject) ? lines.Objects(index) : index));
    item->OnClick = onClick;
    // The item is complete but not yet in the menu; what the callback changes in it no longer
    // affects its path.
    onItemCreated(*item);

    // Lines with the same path in a row just count the index up. With bmSubmenus, a path that
    // returns finds its submenu again: File with Open, then Quit, then File with Save gives File,
    // holding Open and Save, and Quit after it.
    if (path != previousPath) place = FollowPath(start, path, mode);
    previousPath = path;
    place.Parent->Insert(std::min(place.Index++, place.Parent->Count()), item.release());
  }
}

}  // namespace evo
