#include "widgets/QuickMemo/MemoLayout.h"

#include <algorithm>
#include <span>
#include <utility>

#include "classlib/Rounding.h"
#include "graphics/QuickFont.h"

namespace evo {
namespace {

constexpr int kLinesInBlock = 4;

/// The length of the whole paragraphs with which both texts begin.
size_t CommonHead(std::wstring_view a, std::wstring_view b) {
  const size_t same = size_t(std::ranges::mismatch(a, b).in1 - a.begin());
  const size_t lastBreak = a.substr(0, same).rfind(kLineBreak);
  return lastBreak == std::wstring_view::npos ? 0 : lastBreak + 1;
}

/// Of those with which both end.
size_t CommonTail(std::wstring_view a, std::wstring_view b) {
  const size_t same = size_t(std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend()).first - a.rbegin());
  const size_t firstBreak = a.find(kLineBreak, a.size() - same);
  return firstBreak == std::wstring_view::npos ? 0 : a.size() - firstBreak - 1;
}

}  // namespace

// Laying out

void TMemoLayout::Update(const TQuickFont& font, std::wstring text, TTextFlags flags, int width, int height) {
  const TFormat format{flags, width, height, font.XSpacing(), font.YSpacing()};
  // Placed lines move with every line that the text gains or loses.
  if (std::exchange(FFormat, format) != format || (flags & tfVerticalField)) {
    FText.clear();
    FBoxes.assign(1, {});
  }
  FLineHeight = std::max(font.GetLineSpacing(), 1);

  const std::wstring_view before = FText;
  const std::wstring_view after = text;
  const size_t head = CommonHead(before, after);
  if (head == before.size() && head == after.size()) return;
  const size_t tail = CommonTail(before.substr(head), after.substr(head));
  const TTextRange old{int(head), int(before.size() - tail)};
  if (flags & (tfWordBreak | tfCharBreak)) {
    ReplaceWrappedLines(font, old, after.substr(0, after.size() - tail));
  } else {
    ReplaceParagraphs(font, old, after.substr(head, after.size() - head - tail));
  }
  FText = std::move(text);
  BuildBlockCache();
}

void TMemoLayout::ReplaceParagraphs(const TQuickFont& font, TTextRange old, std::wstring_view text) {
  ReplaceBoxes(old, LayoutRun(font, text, FBoxes[old.Start].Top));
}

/// A wrapped line depends on nothing before its first character, and the line before it only on its first word. So
/// the layout begins a line before the change, and ends at a line that begins at the same character as before, from
/// which on the text is as it was. `after` is the new text up to the end of `old`'s paragraphs.
void TMemoLayout::ReplaceWrappedLines(const TQuickFont& font, TTextRange old, std::wstring_view after) {
  constexpr int kFirstRun = 1024;
  const std::wstring_view before = std::wstring_view(FText).substr(0, size_t(old.End));
  const int same = int(std::ranges::mismatch(before, after).in1 - before.begin());
  const int sameEnd =
      int(std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend()).first - before.rbegin());
  // The new text from `resumes` on is the old from `resumes` - `growth` on.
  const int growth = int(after.size()) - int(before.size());
  const int resumes = int(after.size()) - std::min(sameEnd, int(std::min(before.size(), after.size())) - same);

  int first = LineStartOf(same);
  if (first > old.Start) first = LineStartOf(first - 1);
  const int start = first;
  double top = FBoxes[first].Top;
  // Those of the new text from `start` to `first`.
  std::vector<TCharBox> laidOut;
  const auto keep = [&](const std::vector<TCharBox>& boxes, int count) {
    laidOut.insert(laidOut.end(), boxes.begin(), boxes.begin() + count);
  };
  for (int length = kFirstRun;; length *= 2) {
    const int end = std::min(int(after.size()), std::max(resumes, first) + length);
    const std::vector<TCharBox> boxes = LayoutRun(font, after.substr(size_t(first), size_t(end - first)), top);
    if (end == int(after.size())) {
      keep(boxes, int(boxes.size()));
      return ReplaceBoxes({start, old.End}, std::move(laidOut));
    }
    // Every line that begins before the end of the run begins where it would in the whole text.
    int lastBegun = first;
    for (int index = first + 1; index < end; ++index) {
      if (boxes[size_t(index - first)].Top == boxes[size_t(index - first - 1)].Top) continue;
      lastBegun = index;
      if (index >= resumes && IsLineStart(index - growth)) {
        keep(boxes, index - first + 1);
        return ReplaceBoxes({start, index - growth}, std::move(laidOut));
      }
    }
    // The lines before the last that began are as they will stay.
    keep(boxes, lastBegun - first);
    top = boxes[size_t(lastBegun - first)].Top;
    first = lastBegun;
  }
}

int TMemoLayout::LineStartOf(int index) const {
  const auto line = std::span(FBoxes).first(size_t(index) + 1);
  return int(std::ranges::lower_bound(line, FBoxes[index].Top, {}, &TCharBox::Top) - line.begin());
}

std::vector<TCharBox> TMemoLayout::LayoutRun(const TQuickFont& font, std::wstring_view text, double top) const {
  std::vector<TCharBox> boxes;
  TRectD rect{0, top, double(FFormat.Width), top + FFormat.Height};
  font.LayoutText(text, boxes, rect, FFormat.Flags);
  return boxes;
}

void TMemoLayout::ReplaceBoxes(TTextRange old, std::vector<TCharBox> boxes) {
  const float growth = boxes.back().Top - FBoxes[old.End].Top;
  boxes.pop_back();
  if (growth != 0) {
    for (TCharBox& box : std::span(FBoxes).subspan(size_t(old.End))) box.Top += growth;
  }
  // The boxes that follow are moved once, either way.
  const int surplus = int(boxes.size()) - old.Length();
  const auto oldEnd = FBoxes.begin() + old.End;
  surplus > 0 ? FBoxes.insert(oldEnd, size_t(surplus), {}) : FBoxes.erase(oldEnd + surplus, oldEnd);
  std::ranges::copy(boxes, FBoxes.begin() + old.Start);
}

// Measures

float TMemoLayout::MeasureTextWidth() const {
  float left = Box(0).Left;
  float right = left;
  for (const TCharBox& box : std::span(FBoxes).first(FText.size())) {
    left = std::min(left, box.Left);
    right = std::max(right, box.Right);
  }
  return right - left;
}

float TMemoLayout::LastFilledLineTop() const {
  const size_t last = FText.find_last_not_of(kLineBreak);
  return last == std::wstring::npos ? 0 : FBoxes[last].Top;
}

// Characters and points

TCharBox TMemoLayout::Box(int index) const {
  // The closing line break has no width.
  return FBoxes[std::max(std::min(index, int(FText.size()) - 1), 0)];
}

TTextRange TMemoLayout::LineAt(float y) const {
  const auto end = std::ranges::upper_bound(FBoxes, y, {}, &TCharBox::Top);
  if (end == FBoxes.begin()) return {};
  const auto start = std::ranges::lower_bound(FBoxes.begin(), end, end[-1].Top, {}, &TCharBox::Top);
  return {int(start - FBoxes.begin()), std::min(int(end - FBoxes.begin()), int(FText.size()))};
}

int TMemoLayout::IndexAt(float x, float y) const {
  const TTextRange line = LineAt(y);
  const auto isLeftOfPoint = [x](const TCharBox& box) { return (box.Left + box.Right) / 2 < x; };
  // After the line's last character is the next line.
  int index = std::max(line.End - 1, line.Start);
  while (index > line.Start && !isLeftOfPoint(FBoxes[index - 1])) --index;
  return index;
}

// The block cache

int TMemoLayout::BlockAt(double y) const { return Round(y / (kLinesInBlock * FLineHeight)); }

void TMemoLayout::BuildBlockCache() {
  FBlocks.clear();
  if (FFormat.Flags & tfVerticalField) return;

  std::wstring lastOfRange[2];
  float lineTop = -1;
  for (int index = 0; index < int(FText.size()); ++index) {
    if (const float top = FBoxes[index].Top; std::exchange(lineTop, top) != top) {
      while (int(FBlocks.size()) <= BlockAt(top))
        FBlocks.push_back({Round(top), index, lastOfRange[0] + lastOfRange[1]});
    }
    if (const int range = GlyphFontOfChar(FText[index])) lastOfRange[range - 1] = FText[index];
  }
}

std::wstring TMemoLayout::GetVisibleText(std::wstring_view text, int top, int bottom, int& textTop) const {
  textTop = 0;
  if (FBlocks.empty()) return std::wstring(text);

  const int count = int(FBlocks.size());
  const TBlockCache& first = FBlocks[std::clamp(BlockAt(top - FLineHeight), 0, count - 1)];
  const int beyond = std::max(BlockAt(bottom + FLineHeight) + 1, 0);
  if (beyond < count) text = text.substr(0, size_t(FBlocks[beyond].CharIndex));
  text.remove_prefix(std::min(size_t(first.CharIndex), text.size()));
  textTop = first.Y;
  return std::wstring(first.Prefix).append(text);
}

}  // namespace evo
