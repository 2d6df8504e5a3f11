#include "services/fontcache/text/TextLayout.h"

#include <cmath>
#include <utility>

#include "classlib/Rounding.h"

namespace evo::text {
namespace {

constexpr wchar_t kEllipsis = 0x2026;
constexpr int kSpacesInTab = 8;
/// Text fits a rectangle that was made from its measure, whatever rounding came between.
constexpr double kFitTolerance = 0.01;
/// Words are better too far apart than too close.
constexpr double kWordGapBias = 0.3;

bool IsLineBreak(wchar_t character) { return character == L'\r' || character == L'\n'; }

bool TakesNoRoom(wchar_t character) {
  const auto within = [character](wchar_t first, wchar_t last) { return character >= first && character <= last; };
  if (character < 0xAD) return (character < L' ' && character != L'\t') || within(0x7F, 0x9F);
  const bool formatting = character == 0xAD || within(0x200B, 0x200F) || within(0xFE00, 0xFE0F) || character == 0xFEFF;
  const bool secondOfPair = within(0xDC00, 0xDFFF);
  return formatting || secondOfPair || within(kFirstMarkupChar, kLastMarkupChar);
}

/// To the nearest pixel, and halves always one way, so that text looks the same wherever the origin is.
double SnapDown(double position) { return Ceil(position - 0.5 - 1e-6); }

/// Rounds the step between two glyphs, but not down where letters that are meant to stand apart would run together.
double WholeStep(const TGlyph& left, const TGlyph& right, double step) {
  constexpr double kVisibleGap = 0.45;
  const double nearest = Round(step);
  if (left.Index == kMissingGlyph || right.Index == kMissingGlyph) return nearest;
  const double touching = left.Ink.Right - right.Ink.Left;
  return step - touching >= kVisibleGap && nearest - touching < kVisibleGap ? nearest + 1 : nearest;
}

}  // namespace

void TTextLayout::Arrange(TGlyphSet& glyphs, const TFontCacheTextRequest& request) {
  FGlyphs = &glyphs;
  FText = request.Text ? request.Text : L"";
  FFlags = request.Flags;
  FRect = {request.Left, request.Top, request.Right, request.Bottom};
  FRoom = FRect.Right - FRect.Left + kFitTolerance;
  FTracking = glyphs.Tracking(request.XSpacing);
  FMostSpread = request.MaxXSpacing;
  FLinePitch = std::max(Round(glyphs.Metrics().Height * request.YSpacing), 0);

  MakeCells();
  BreakIntoLines();
  for (TLine& line : FLines) {
    Measure(line);
    if (Has(tfEllipsisField) && line.Width > FRoom) Shorten(line);
    if (Has(tfFillWidth)) FillWidth(line);
    AlignHorizontally(line);
  }
  AlignVertically();
}

void TTextLayout::MakeCells() {
  FCells.assign(FText.size(), {});
  bool afterPrefix = false;
  for (size_t i = 0; i < FText.size(); ++i) {
    const wchar_t character = FText[i];
    const bool marked = std::exchange(afterPrefix, false);
    if (TakesNoRoom(character)) continue;
    if (character == L'&' && !marked && !Has(tfNoPrefix) && i + 1 < FText.size()) {
      afterPrefix = true;
      continue;
    }
    TCell& cell = FCells[i];
    cell.Glyph = &FGlyphs->Glyph(character == L'\t' ? L' ' : character);
    cell.Advance = FGlyphs->Advance(*cell.Glyph);
    cell.Underlined = marked && character != L'&';
  }

  // A paragraph is spaced alike whatever comes before it, so an editor can lay out and draw each alone.
  for (size_t first = 0; first < FText.size();) {
    const size_t end = std::min(FText.find_first_of(L"\r\n", first), FText.size());
    SetLeads(std::span(FCells).subspan(first, end - first));
    first = end + 1;
  }
}

/// On whole pixels each gap is rounded by itself, so errors do not add up and a word is spelt with the
/// same pixels wherever it stands. The two sides of a space are one gap.
void TTextLayout::SetLeads(std::span<TCell> cells) const {
  const TGlyph* previous = nullptr;
  double owed = 0;
  for (TCell& cell : cells) {
    if (!cell.Glyph) continue;
    if (previous) {
      const double exact = FGlyphs->Step(*previous, *cell.Glyph, FTracking) + owed;
      const double step = FGlyphs->OnWholeColumns() ? WholeStep(*previous, *cell.Glyph, exact) : exact;
      const bool entersSpace = cell.Glyph->Ink.IsEmpty() && !previous->Ink.IsEmpty();
      owed = entersSpace && FGlyphs->FitsProportionally() ? exact - step + kWordGapBias : 0;
      cell.Lead = step - FGlyphs->Advance(*previous);
    }
    previous = cell.Glyph;
  }
}

/// Puts a cell where the one before it ended, and answers where it ends itself.
double TTextLayout::Place(size_t index, double pen) {
  TCell& cell = FCells[index];
  cell.X = pen;
  if (!cell.Glyph) return pen;
  if (FText[index] == L'\t' && cell.Glyph->Ink.IsEmpty()) {
    const double tabWidth = std::max(kSpacesInTab * FGlyphs->Advance(*cell.Glyph), 1.0);
    cell.Advance = (Floor(pen / tabWidth) + 1.0) * tabWidth - pen;
  } else if (pen > 0 && FText[index - 1] != L'\t') {
    cell.X += cell.Lead;
  }
  return cell.X + cell.Advance;
}

void TTextLayout::Measure(TLine& line) {
  double pen = 0;
  line.Width = 0;
  for (size_t i = line.First; i < line.End; ++i) {
    pen = Place(i, pen);
    if (i < line.ContentEnd) line.Width = pen;
  }
}

void TTextLayout::BreakIntoLines() {
  FLines.clear();
  for (size_t next = 0; next < FText.size(); next = FLines.back().End) FLines.push_back(TakeLine(next));
  FCountedLines = std::max<size_t>(FLines.size(), 1);
  if (FText.empty() || IsLineBreak(FText.back())) FLines.push_back({FText.size(), FText.size(), FText.size()});

  const auto isBlank = [](const TLine& line) { return line.ContentEnd == line.First; };
  while (!Has(tfEditable) && FCountedLines > 1 && isBlank(FLines[FCountedLines - 1])) --FCountedLines;
}

TLine TTextLayout::TakeLine(size_t first) {
  const bool wraps = Has(tfWordBreak | tfCharBreak);
  size_t wordStart = first;
  double pen = 0;
  for (size_t i = first; i < FText.size(); ++i) {
    if (IsLineBreak(FText[i])) return {first, i + (FText.substr(i, 2) == L"\r\n" ? 2 : 1), i};
    if (!wraps) continue;

    // Spaces hang over the edge, and a line takes its first glyph however narrow the rectangle is.
    if (i > first && !IsSpace(i) && (IsSpace(i - 1) || (FText[i - 1] == L'-' && i - 1 > wordStart))) wordStart = i;
    const bool isFirstGlyph = pen <= 0;
    pen = Place(i, pen);
    if (pen > FRoom && FCells[i].Glyph && !IsSpace(i) && !isFirstGlyph)
      return WrappedLine(first, Has(tfWordBreak) && wordStart > first ? wordStart : i);
  }
  return {first, FText.size(), FText.size()};
}

TLine TTextLayout::WrappedLine(size_t first, size_t end) const {
  size_t contentEnd = end;
  const auto hangs = [&](size_t i) {
    return IsSpace(i) && (!Has(tfEditable) || FCells[i].X + FCells[i].Advance > FRoom);
  };
  while (contentEnd > first && hangs(contentEnd - 1)) --contentEnd;
  return {first, end, contentEnd, true};
}

/// Hides the fewest cells that make room for an ellipsis, which takes the place of the first of them.
void TTextLayout::Shorten(TLine& line) {
  TGlyph& ellipsis = FGlyphs->Glyph(kEllipsis);
  const TTextFlags kind = FFlags & tfEllipsisField;
  // A pixel is kept for the kerning and rounding on each side of the ellipsis that has text.
  const double join = std::max(FTracking, 0.0) + 1;
  const double room = FRoom - FGlyphs->Advance(ellipsis) - join;

  size_t headEnd = line.First;
  size_t tailStart = line.ContentEnd;
  if (kind & tfPathEllipsis) {
    const size_t slash = FText.substr(line.First, line.ContentEnd - line.First).find_last_of(L"\\/");
    const size_t name = slash == std::wstring_view::npos ? line.First : line.First + slash;
    tailStart = name > line.First ? std::max(name, FittingTailStart(line, room - join))
                                  : FittingTailStart(line, (room - join) / 2);
    const double tailWidth = tailStart < line.ContentEnd ? line.Width - FCells[tailStart].X : 0;
    headEnd = FittingHeadEnd(line, room - join - tailWidth);
  } else if (kind == tfEndEllipsis) {
    headEnd = FittingHeadEnd(line, room);
  } else {
    tailStart = FittingTailStart(line, room);
  }

  // A lone glyph that is too wide says more than the ellipsis that would replace it.
  const auto shown = std::ranges::count_if(ContentOf(line), [](const TCell& cell) { return cell.Glyph != nullptr; });
  if (shown <= 1 || headEnd >= tailStart) return;
  std::fill(FCells.data() + headEnd, FCells.data() + tailStart, TCell());
  FCells[headEnd] = {.Glyph = &ellipsis, .Advance = FGlyphs->Advance(ellipsis)};
  SetLeads(ContentOf(line));
  Measure(line);
}

size_t TTextLayout::FittingHeadEnd(const TLine& line, double room) const {
  size_t end = line.First;
  while (end < line.ContentEnd && FCells[end].X + FCells[end].Advance <= room) ++end;
  while (end > line.First && IsSpace(end - 1)) --end;
  return end;
}

size_t TTextLayout::FittingTailStart(const TLine& line, double room) const {
  size_t start = line.ContentEnd;
  while (start > line.First && line.Width - FCells[start - 1].X <= room) --start;
  while (start < line.ContentEnd && IsSpace(start)) ++start;
  return start;
}

void TTextLayout::FillWidth(TLine& line) {
  const bool justifies = (FFlags & tfJustify) == tfJustify;
  const double slack = FRect.Right - FRect.Left - line.Width;
  if (!(slack > 0) || (justifies && !line.Wrapped)) return;

  const auto opensGap = [&](size_t i) {
    return i < line.ContentEnd && FCells[i].Glyph && FCells[i].X > 0 && (!justifies || (IsSpace(i - 1) && !IsSpace(i)));
  };
  int gaps = 0;
  for (size_t i = line.First; i < line.End; ++i) gaps += opensGap(i);
  if (gaps == 0) return;

  const double widening = justifies ? slack / gaps : std::min(slack / gaps, std::max(0.0, FMostSpread));
  double shift = 0;
  int opened = 0;
  for (size_t i = line.First; i < line.End; ++i) {
    opened += opensGap(i);
    shift = FGlyphs->OnWholeColumns() ? Floor(opened * widening + kFitTolerance) : opened * widening;
    FCells[i].X += shift;
  }
  line.Width += shift;
}

TExtent TTextLayout::Underline(const TCell& cell) const {
  constexpr double kCapHeightsPerThickness = 11;
  const double thickness = std::max(Round(FGlyphs->Metrics().CapHeight / kCapHeightsPerThickness), 1);
  return {cell.X, thickness, cell.X + cell.Advance, 2 * thickness};
}

/// As it is drawn when its baseline begins at `start`.
TExtent TTextLayout::InkOf(const TLine& line, TVector start) const {
  const double baseline = TPhasedPosition(start.Y).Value();
  TExtent ink;
  for (const TCell& cell : Cells(line)) {
    if (cell.Glyph) ink.Include(cell.Glyph->Ink.Moved(TPhasedPosition(start.X + cell.X).Value(), baseline));
    if (cell.Underlined) ink.Include(Underline(cell).Moved(start.X, start.Y));
  }
  return ink;
}

void TTextLayout::AlignHorizontally(TLine& line) const {
  const TTextFlags placement = FFlags & tfHorizontalField;
  const TExtent ink = Has(tfKeepInside) ? InkOf(line) : TExtent();
  if (placement == tfCenter)
    line.Left = (FRect.Left + FRect.Right - line.Width) / 2;
  else if (placement == tfRight)
    line.Left = FRect.Right - (ink.Right > line.Width ? Ceil(ink.Right) : line.Width);
  else
    line.Left = FRect.Left + (ink.Left < 0 ? Ceil(-ink.Left) : 0);
  if (FGlyphs->OnWholeColumns()) line.Left = SnapDown(line.Left);
}

void TTextLayout::AlignVertically() {
  const TLineMetrics& metrics = FGlyphs->Metrics();
  for (size_t i = 0; i < FLines.size(); ++i) FLines[i].Top = double(i) * FLinePitch;
  const TLine& last = Lines().back();
  const auto centring = [&](double top, double bottom) { return (FRect.Top + FRect.Bottom - top - bottom) / 2; };

  double top = FRect.Top;
  switch (FFlags & tfVerticalField) {
    case tfBaseline: top -= metrics.Ascent; break;
    case tfBottom: top = FRect.Bottom - last.Top - metrics.Height; break;
    case tfVCenter: top = centring(0, last.Top + metrics.Height); break;
    case tfVCenterUpper: top = centring(metrics.Ascent - metrics.CapHeight, Baseline(last)); break;
    case tfVCenterInk: {
      TExtent ink;
      for (const TLine& line : Lines()) ink.Include(InkOf(line, {0, Baseline(line)}));
      top = ink.IsEmpty() ? centring(0, last.Top + metrics.Height) : centring(ink.Top, ink.Bottom);
      break;
    }
    default: break;
  }
  if (FGlyphs->OnWholeRows()) top = SnapDown(top);
  for (TLine& line : FLines) line.Top += top;
}

TExtent TTextLayout::LineBox() const {
  TExtent box;
  for (const TLine& line : Lines())
    box.Include({line.Left, line.Top, line.Left + line.Width, line.Top + FGlyphs->Metrics().Height});
  return box;
}

TExtent TTextLayout::InkBox() const {
  TExtent ink;
  for (const TLine& line : Lines()) ink.Include(InkOf(line, {line.Left, Baseline(line)}));
  if (ink.IsEmpty()) return TExtent{0, 0, 0, 0}.Moved(FLines.front().Left, Baseline(FLines.front()));

  // Fitted edges lie on pixel boundaries but for the last bits.
  constexpr double kTrace = 1.0 / 1024;
  const TExtent pixels{double(Floor(ink.Left + kTrace)), double(Floor(ink.Top + kTrace)),
                       double(Ceil(ink.Right - kTrace)), double(Ceil(ink.Bottom - kTrace))};
  return pixels.Inflated(FGlyphs->Filter().Spread(), FGlyphs->Filter().Spread());
}

void TTextLayout::FillBoxes(TCharBox* boxes) const {
  for (const TLine& line : FLines) {
    // Each box reaches to the next glyph, so that a selection has no gaps and the caret one place between two.
    double next = line.End > line.First ? FCells[line.End - 1].X + FCells[line.End - 1].Advance : 0;
    const auto box = [&](double left, double right) {
      return TCharBox{float(line.Left + left), float(line.Left + right), float(line.Top)};
    };
    boxes[line.End] = box(next, next);
    for (size_t i = line.End; i-- > line.First;) {
      const double left = FCells[i].Glyph ? FCells[i].X : next;
      boxes[i] = box(left, next);
      next = left;
    }
  }
}

}  // namespace evo::text
