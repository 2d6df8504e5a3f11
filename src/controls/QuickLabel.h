// A caption, on a backdrop or without one.

#pragma once

#include "classlib/Alignment.h"
#include "services/include/TextFlags.h"
#include "toolkit/QuickGraphicControl.h"

namespace evo {

/// The shape of the backdrop.
enum TQuickLabelStyle : uint8_t { QL_Square, QL_Rounded, QL_RoundedTop, QL_RoundedBottom, QL_RoundedSubtle };

enum TQuickLabelOption : uint8_t {
  loAutoSize,      ///< Takes the caption's width and height.
  loAutoWidth,     ///< Takes its width only.
  loKeepInside,    ///< No ink sticks out at the edge that the text is aligned to.
  loVCenter,       ///< Centres the text vertically.
  loVCenterUpper,  ///< Centres its upper-case letters instead.
  loWordWrap,
  loEndEllipsis,
  loPathEllipsis,
  loTransparent,   ///< No backdrop.
  loNoFlicker,     ///< Has no effect: a label never flickers.
  loNoClicks,      ///< The mouse passes through.
  loShowDisabled,  ///< The text is engraved, which takes one more row.
  loNoMoveUp,      ///< Otherwise the text is raised by a pixel.
  loHCenter,       ///< Holds `Alignment` at `taCenter`.
};
using TQuickLabelOptions = TSet<TQuickLabelOption, uint16_t>;

/// When it sizes itself, the edge that the text is aligned to, or the centre, stays where it is.
class TQuickLabel : public TQuickGraphicControl {
 public:
  explicit TQuickLabel(TComponent* owner);

  TQuickLabelStyle Style() const { return FStyle; }
  void SetStyle(TQuickLabelStyle style);
  TQuickLabelOptions Options() const { return FOptions; }
  void SetOptions(TQuickLabelOptions options);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);
  /// Does not move the text: `Options` places it vertically.
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout layout);

  TRect GetRect_Outside() const override { return FOutsideRect; }
  TRect GetRect_Opacity() const override;
  void Paint() override;

 protected:
  void Loaded() override;
  void Resize() override;
  void TextChanged() override;
  void FontChanged() override;
  void ChangeScale(int multiplier, int divisor) override;

 private:
  bool SizesItself() const { return FOptions.HasAny({loAutoSize, loAutoWidth}); }
  void AdjustBounds();
  void FitToCaption();
  TRect CaptionExtent() const;
  void UpdateOutsideRect();
  void PaintBackdrop(TDIB& dib, TColor background) const;
  TRectD TextBox() const;

  TRect FOutsideRect;
  TTextFlags FTextFlags = tfNone;
  TQuickLabelOptions FOptions{loAutoSize};
  TQuickLabelStyle FStyle = QL_Square;
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
};

}  // namespace evo
