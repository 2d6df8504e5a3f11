/*
 * Holds a font's description and turns it into a cached face only when one is needed. Setters of
 * face properties pass through Update, which marks the face as outdated and notifies; the next
 * measure or layout reaches CurrentFace, which acquires a new one. Measuring is a rendering with
 * drawing switched off, so it shares its layout with drawn text in RenderText. A name is looked up
 * among the presets before it is taken for a face or file, so InitQuickFonts has to run before
 * preset names are used.
 */
#include "graphics/QuickFont.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "classlib/CodePage.h"
#include "classlib/Graphics.h"
#include "classlib/Rounding.h"
#include "graphics/QuickFontPresets.h"
#include "graphics/QuickFont_Util.h"
#include "support/ColorTools.h"
#include "support/FontCacheLibrary.h"

namespace evo {
namespace {

constexpr std::wstring_view kDefaultName = L"arial";
constexpr float kPixelsInPoint = 4.0f / 3;
constexpr float kLeastHeight = 1;
constexpr float kMostHeight = 1000;

// How the styles of a class-library font show in a scalable one.
constexpr float kBoldWeight = 1.0f / 3;
constexpr float kRegularAspect = 0.96f;
constexpr float kItalicSlant = 0.5f;

bool FontsAreReady = false;

/// The preset that stands for a small class-library font of one of the classic faces; empty when there is none.
std::wstring_view PresetFor(std::wstring_view face, float height, bool bold) {
  // The order of the tests decides: bold Tahoma of 9 would also pass the second one, and bold
  // Tahoma of 10 does, becoming P_Small.
  if (face == L"Tahoma" && height == 9 && bold) return L"P_SmallBold";
  if (face == L"Tahoma" && height <= 10) return L"P_Small";
  if ((face == L"Tahoma" && height <= 12) || face == L"MS Sans Serif") return L"P_Normal";
  if (face == L"Arial" && height <= 12 && bold) return L"P_NormalBold";
  return {};
}

std::wstring FileOfFace(std::wstring_view name) {
  const TFoundFont installed = FindFontFile(name, {});
  const std::wstring_view file = installed.Match == fmNoFace ? name : installed.FileName;
  return file.empty() ? std::wstring() : ResolveFontFile(file);
}

}  // namespace

TQuickFont::TQuickFont() {
  FDescription.Name = kDefaultName;
  FDescription.FontFile = InFirstFontFolder(FDescription.Name + L".ttf");
}

std::unique_ptr<TQuickFont> TQuickFont::CreateForControl() {
  auto font = std::make_unique<TQuickFont>();
  // Only the name goes. The file stays that of the default font, and the empty name makes
  // FollowFont convert the whole font, not just its colour.
  font->FDescription.Name.clear();
  return font;
}

void TQuickFont::Assign(const TQuickFont& source) {
  SetColor(source.Color());
  CopyAllButColor(source);
}

void TQuickFont::CopyAllButColor(const TQuickFont& source) {
  FDescription = source.FDescription;
  Changed();
}

void TQuickFont::AssignFromFont(const TFont& font) {
  // Starting from the defaults keeps spacings, filter or slant of the earlier font from surviving.
  // Listeners are notified along the way and can see the font half converted.
  Assign(TQuickFont());
  SetName(font.Name());
  SetHeight(float(font.Height()));

  const bool bold = font.Style().Has(fsBold);
  if (bold)
    SetWeight(kBoldWeight);
  else
    SetAspect(kRegularAspect);
  if (font.Style().Has(fsItalic)) SetItalic(kItalicSlant);

  // Height() is positive and within limits here, whatever the sign of the class-library height. A
  // preset replaces the weight, aspect and slant set above.
  if (const std::wstring_view preset = PresetFor(font.Name(), Height(), bold); !preset.empty()) {
    SetName(preset);
  } else {
    if (font.Name() == L"Segoe UI") SetName(L"segoeui");
    if (Height() == 10) SetHeight(9);
    if (Height() == 12) SetHeight(13);
  }
  SetColor(font.Color());
}

void TQuickFont::FollowFont(const TFont* font) {
  if (!font) return;
  if (Name().empty())
    AssignFromFont(*font);
  else if (FColor == kNoFontColor)
    SetColor(font->Color());
}

void TQuickFont::SetName(std::wstring_view name) {
  if (const int preset = IndexOfPreset(name); preset >= 0) {
    CopyAllButColor(*PresetFonts()[preset]);
    return;
  }
  // The name is in place before the change is announced, so that a listener reads the new name beside the new file.
  FDescription.Name = name;
  SetFontFile(FileOfFace(FDescription.Name));
}

template <class T>
void TQuickFont::Update(T& field, T value) {
  if (field == value) return;
  field = std::move(value);
  Changed();
}

void TQuickFont::SetFontFile(std::wstring path) { Update(FDescription.FontFile, std::move(path)); }

void TQuickFont::SetHeight(float height) {
  // -16 becomes 16, 0 becomes 1 and 5000 becomes 1000. With kLeastHeight as its first argument,
  // std::max answers 1 for NaN.
  Update(FDescription.Params.Height, std::min(std::max(kLeastHeight, std::abs(height)), kMostHeight));
}

float TQuickFont::Size() const { return Height() / kPixelsInPoint; }
void TQuickFont::SetSize(float size) { SetHeight(size * kPixelsInPoint); }

void TQuickFont::SetAspect(float aspect) { Update(FDescription.Params.Aspect, aspect); }
void TQuickFont::SetWeight(float weight) { Update(FDescription.Params.Weight, weight); }
void TQuickFont::SetWeightAspect(float weightAspect) {
  Update(FDescription.Params.WeightAspect, std::max(0.0f, weightAspect));
}
void TQuickFont::SetItalic(float italic) { Update(FDescription.Params.Italic, italic); }
void TQuickFont::SetSharpness(float sharpness) { Update(FDescription.Params.Sharpness, sharpness); }
void TQuickFont::SetFilter(TQFFilter filter) { Update(FDescription.Params.Filter, filter); }
void TQuickFont::SetHinting(TQFHinting hinting) { Update(FDescription.Params.Hinting, hinting); }
void TQuickFont::SetFaceFlags(int32_t flags) { Update(FDescription.Params.FaceFlags, flags); }

void TQuickFont::SetColor(TColor color) {
  // AcquireFace passes no colour on, so the face stays valid and only the listeners are told.
  if (std::exchange(FColor, color) != color) NotifyChange();
}

TPixel TQuickFont::GetPixelColor() const { return ColorToPixel(FColor); }

bool TQuickFont::IsHeightStored() const { return IndexOfPreset(Name()) < 0; }

void TQuickFont::Changed() {
  FDirty = true;
  NotifyChange();
}

void TQuickFont::TReleaseFace::operator()(TFontCacheFace* face) const {
  // A font that outlives the library has nobody to give its face back to.
  if (FontCacheLibrary.FontCache_AcquireFont) face->Release();
}

void TQuickFont::AcquireFace() const {
  // The old face goes back before the new one is requested. FDirty is cleared even when no face
  // comes, so a failure is not retried until the next Changed.
  FFace.reset();
  if (const auto acquire = FontCacheLibrary.FontCache_AcquireFont)
    FFace.reset(acquire(ToSystemCodePage(FontFile()).c_str(), &FDescription.Params));
  FDirty = false;
}

TFontCacheFace* TQuickFont::CurrentFace() const {
  if (FDirty) AcquireFace();
  return FFace.get();
}

TFontCacheMetrics TQuickFont::Metrics() const {
  TFontCacheMetrics metrics;
  if (TFontCacheFace* face = CurrentFace()) face->GetMetrics(&metrics);
  return metrics;
}

int TQuickFont::GetLineSpacing() const { return Round(GetLineHeight() * YSpacing()); }

int TQuickFont::GetCenteredHeight() const {
  const TFontCacheMetrics metrics = Metrics();
  // The space above the lower-case letters, Ascent less XHeight, is repeated below the baseline,
  // less one pixel: an ascent of 13 and an x-height of 7 give 18.
  return 2 * metrics.Ascent - Round(metrics.XHeight) - 1;
}

int TQuickFont::GetRowHeight(float factor) const {
  constexpr double kXHeightsInRow = 2.5;
  const float xHeight = GetXHeight();
  const int letters = Round(xHeight);
  // The bit keeps the surplus over the letters odd: an x-height of 8 gives 20 - 8 = 12, raised to
  // 13, so 21; one of 6 gives 15 as it is.
  return letters + ((Round(xHeight * kXHeightsInRow * factor) - letters) | 1);
}

TRectD TQuickFont::MeasureUnwrapped(std::wstring_view text, TTextFlags flags) const {
  constexpr TTextFlags kFitting =
      tfHorizontalField | tfVerticalField | tfEllipsisField | tfCharBreak | tfWordBreak | tfFillWidth;
  // RenderText writes the rectangle back only for a layout mode. Without one, the unbounded
  // rectangle passed in below would come back as the text's size.
  if (!(flags & tfLayoutField)) flags |= tfLineBox;
  return PlaceText(text, {0, 0, kUnboundedText, kUnboundedText}, flags & ~kFitting);
}

TTextExtent TQuickFont::MeasureTextF(std::wstring_view text, TTextFlags flags, TMeasureOrigin origin) const {
  const TRectD box = MeasureUnwrapped(text, flags);
  // Placement is at 0, so a box from 2 to 50 is 50 wide from there, but 48 in itself.
  return {origin == moPlacement ? box.Right : box.Width(), box.Height()};
}

TSize TQuickFont::MeasureText(std::wstring_view text, TTextFlags flags) const {
  const TRectD box = MeasureUnwrapped(text, flags);
  return {Ceil(box.Right), Round(box.Bottom)};
}

TRectD TQuickFont::PlaceText(std::wstring_view text, const TRectD& rect, TTextFlags flags) const {
  TRectD placed = rect;
  RenderText({.Flags = flags | tfNoDraw}, text, placed);
  return placed;
}

int TQuickFont::LayoutText(std::wstring_view text, std::vector<TCharBox>& boxes, TRectD& rect, TTextFlags flags) const {
  boxes.assign(text.size() + 1, {});
  return RenderText({.Flags = flags | tfNoDraw | tfCharBoxes, .Boxes = boxes.data()}, text, rect);
}

int TQuickFont::RenderText(TFontCacheTextRequest request, std::wstring_view text, TRectD& rect) const {
  // The face reads up to a zero, which a view need not end in. Captions are copied without an allocation.
  wchar_t shortCopy[128];
  // Up to 127 units fit on the stack with their zero; 128 units take 129 on the heap. An empty
  // longCopy marks the stack case.
  std::vector<wchar_t> longCopy(text.size() < std::size(shortCopy) ? 0 : text.size() + 1);
  wchar_t* copy = longCopy.empty() ? shortCopy : longCopy.data();
  *std::ranges::copy(text, copy).out = L'\0';

  request.Left = rect.Left;
  request.Top = rect.Top;
  request.Right = rect.Right;
  request.Bottom = rect.Bottom;
  request.Text = copy;
  request.XSpacing = XSpacing();
  request.YSpacing = YSpacing();
  request.MaxXSpacing = MaxXSpacing();

  TFontCacheFace* face = CurrentFace();
  const int lines = face ? face->RenderText(&request) : 0;
  // Without a layout mode the caller's rectangle stays untouched; with one, no lines means an
  // empty rectangle.
  if (request.Flags & tfLayoutField)
    rect = lines > 0 ? TRectD{request.Left, request.Top, request.Right, request.Bottom} : TRectD();
  return lines;
}

void InitQuickFonts() {
  if (std::exchange(FontsAreReady, true)) return;
  LoadFontCacheLibrary();
  BuildPresets();
}

void DoneQuickFonts() {
  if (!std::exchange(FontsAreReady, false)) return;
  // Presets go first, while the library can still take their faces back. The flag is no count: one
  // call here undoes any number of InitQuickFonts calls.
  FreePresets();
  ClearFontFolders();
  UnloadFontCacheLibrary();
}

}  // namespace evo
