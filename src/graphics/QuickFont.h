// The toolkit's scalable font: a description that measures and lays out text through a face of the shared font cache.
// `TDIB::DrawText` draws with it. All of it belongs to the user-interface thread.

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "classlib/Event.h"
#include "classlib/Types.h"
#include "classlib/Watch.h"
#include "graphics/QuickFont_Def.h"

namespace evo {

class TFont;

/// The colour of a font that has not been given one.
inline constexpr TColor kNoFontColor = 0xFFFFFFFF;

/// A rectangle that reaches this far is no limit to any text.
inline constexpr double kUnboundedText = 1048576;

struct TTextExtent {
  double Width = 0;
  double Height = 0;
};

enum TMeasureOrigin : uint8_t {
  moTextLeft,   ///< the width is that of the text's rectangle
  moPlacement,  ///< it is counted from where the text was placed
};

/// A setter that changes nothing notifies nobody. Without the font cache every measure is zero and nothing is drawn.
class TQuickFont : public TObject {
 public:
  /// "arial", 16 pixels high.
  TQuickFont();
  /// A font without a name, which follows its control's class-library font.
  static std::unique_ptr<TQuickFont> CreateForControl();

  /// Copies all but OnChange.
  void Assign(const TQuickFont& source);
  void CopyAllButColor(const TQuickFont& source);
  /// Becomes the preset or face that stands for a class-library font.
  void AssignFromFont(const TFont& font);
  /// Without a name, `AssignFromFont`; with one, takes the colour if it has none yet.
  void FollowFont(const TFont* font);

  /// A preset such as "P_Normal", which brings all its properties but the colour; a face name; or a font file.
  const std::wstring& Name() const { return FDescription.Name; }
  void SetName(std::wstring_view name);
  /// The full path handed to the font cache. Setting it leaves the name alone.
  const std::wstring& FontFile() const { return FDescription.FontFile; }
  void SetFontFile(std::wstring path);

  /// In pixels; the absolute value is kept within 1..1000.
  float Height() const { return FDescription.Params.Height; }
  void SetHeight(float height);
  /// The height in points.
  float Size() const;
  void SetSize(float size);

  // See `TFontCacheParams`.
  float Aspect() const { return FDescription.Params.Aspect; }
  void SetAspect(float aspect);
  float Weight() const { return FDescription.Params.Weight; }
  void SetWeight(float weight);
  float WeightAspect() const { return FDescription.Params.WeightAspect; }
  void SetWeightAspect(float weightAspect);
  float Italic() const { return FDescription.Params.Italic; }
  void SetItalic(float italic);
  float Sharpness() const { return FDescription.Params.Sharpness; }
  void SetSharpness(float sharpness);
  TQFFilter Filter() const { return FDescription.Params.Filter; }
  void SetFilter(TQFFilter filter);
  TQFHinting Hinting() const { return FDescription.Params.Hinting; }
  void SetHinting(TQFHinting hinting);
  /// Bits of `TFaceFlag`.
  int32_t FaceFlags() const { return FDescription.Params.FaceFlags; }
  void SetFaceFlags(int32_t flags);

  // See `TFontCacheTextRequest`. These four keep the face and notify nobody.
  double XSpacing() const { return FDescription.XSpacing; }
  void SetXSpacing(double spacing) { FDescription.XSpacing = spacing; }
  double YSpacing() const { return FDescription.YSpacing; }
  void SetYSpacing(double spacing) { FDescription.YSpacing = spacing; }
  double MaxXSpacing() const { return FDescription.MaxXSpacing; }
  void SetMaxXSpacing(double spacing) { FDescription.MaxXSpacing = spacing; }
  /// Moves drawn text down.
  double YOffset() const { return FDescription.YOffset; }
  void SetYOffset(double offset) { FDescription.YOffset = offset; }

  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  /// The colour as an opaque pixel value.
  TPixel GetPixelColor() const;

  /// Whether a stored form needs the properties from Height to YOffset: a preset's name stands for them.
  bool IsHeightStored() const;

  /// Has the face acquired again before its next use, and notifies.
  void Changed();
  void NotifyChange() { OnChange(this); }
  bool IsDirty() const { return FDirty; }
  /// False until the font is first used.
  bool HasFace() const { return FFace != nullptr; }
  void AcquireFace() const;

  float GetXHeight() const { return Metrics().XHeight; }
  float GetLineHeight() const { return Metrics().LineHeight; }
  /// From one line's top to the next one's.
  int GetLineSpacing() const;
  /// The height of a box in which text placed at the top has its lower-case letters centred.
  int GetCenteredHeight() const;
  /// The height of a list row, about 2.5 x-heights times `factor`; an odd number more than the x-height.
  int GetRowHeight(float factor) const;

  /// The size of unwrapped text: its line box, unless `flags` names another layout mode.
  TTextExtent MeasureTextF(std::wstring_view text, TTextFlags flags, TMeasureOrigin origin = moTextLeft) const;
  /// The same from the point of placement, the width rounded up.
  TSize MeasureText(std::wstring_view text, TTextFlags flags) const;
  /// Places the text in `rect` without drawing it, and answers the rectangle that the layout mode of `flags` names.
  TRectD PlaceText(std::wstring_view text, const TRectD& rect, TTextFlags flags) const;
  /// The same with the character boxes: one for each unit of `text` and one more. Answers the number of lines.
  int LayoutText(std::wstring_view text, std::vector<TCharBox>& boxes, TRectD& rect, TTextFlags flags) const;

  /// Completes `request` with the text, the rectangle and the spacings, and hands it to the face, whose rectangle
  /// comes back in `rect`. Answers the number of lines.
  int RenderText(TFontCacheTextRequest request, std::wstring_view text, TRectD& rect) const;

  TNotifyEvent OnChange;

 private:
  friend class TPresetBuilder;

  struct TDescription {
    std::wstring Name;
    std::wstring FontFile;
    TFontCacheParams Params;
    double XSpacing = 0;
    double YSpacing = 1;
    double MaxXSpacing = 8;
    double YOffset = 0;
  };

  struct TReleaseFace {
    void operator()(TFontCacheFace* face) const;
  };

  template <class T>
  void Update(T& field, T value);
  /// Null without the font cache.
  TFontCacheFace* CurrentFace() const;
  TFontCacheMetrics Metrics() const;
  TRectD MeasureUnwrapped(std::wstring_view text, TTextFlags flags) const;

  mutable std::unique_ptr<TFontCacheFace, TReleaseFace> FFace;
  mutable bool FDirty = true;
  TDescription FDescription;
  TColor FColor = kNoFontColor;
};

/// Binds the font cache and builds the presets; does nothing when that has been done.
void InitQuickFonts();
void DoneQuickFonts();

}  // namespace evo
