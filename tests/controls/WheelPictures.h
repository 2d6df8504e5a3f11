// Knobs and sliders painted without a window, at a chosen scale and glow.

#pragma once

#include <gtest/gtest.h>

#include "controls/CommonQuickControls/BaseVectorWheel.h"
#include "graphics/DIBmp.h"
#include "support/RectTools.h"
#include "tests/kit/Gallery.h"
#include "tests/kit/ManualClock.h"
#include "toolkit/ControlTools.h"

namespace evo {

inline constexpr TPixel kWheelBackground = 0xFF5A646B;

/// Paints with no clip, and fails the test for a pixel that changes outside what the wheel says it paints.
inline void PaintWheel(TBaseVectorWheel& wheel, TDIB& dib, TPoint at) {
  const TDIB before = TDIB::CreateCopy(dib);
  {
    const TOriginScope origin(dib, at);
    const TPaintScope painting(*wheel.QuickCanvas(), dib);
    wheel.Paint();
  }
  const TRect outside = RectMoved(wheel.GetRect_Outside(), at);
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.Width(); ++x) {
      if (PointInRect(outside, {x, y}) || dib.GetPixel(x, y) == before.GetPixel(x, y)) continue;
      FAIL() << "A wheel of " << wheel.Width() << " x " << wheel.Height() << " painted at " << x - at.X << ", "
             << y - at.Y;
    }
  }
}

template <class TWheel>
class TWheelPictures : public testing::Test {
 protected:
  using TSetUp = std::function<void(TWheel&)>;

  static constexpr int kMargin = 9;

  TWheelPictures() {
    FDoubled.SetPPI(192, 192);
    FDoubled.SetLineScale(2);
  }

  /// From 0 to 120, at 80, in orange that glows red.
  TOwned<TWheel> Make(TSize size, const TSetUp& setUp, int scale = 1) {
    TOwned<TWheel> wheel = CreateOwned<TWheel>();
    wheel->SetOptions({});
    wheel->SetBounds(0, 0, size.Width, size.Height);
    wheel->SetMax(120);
    wheel->SetValue(80);
    wheel->SetRulerSteps(3, 4);
    wheel->SetRailColor(0x564E45);
    wheel->SetFillColor(0x30A8FF);
    wheel->SetFillPressedColor(0x3060FF);
    setUp(*wheel);
    if (scale == 2) {
      SetControlDispMetrics(wheel.get(), FDoubled);
      wheel->ScaleBy(2, 1);
    }
    wheel->UpdateGeometry();
    return wheel;
  }

  void Light(TWheel& wheel) {
    wheel.StartGlow(true);
    FClock.Step(100);
    EXPECT_EQ(wheel.Glow(), wheel.ShowsEnabledLook() ? 1 : 0);
  }

  /// For `Show`.
  static TSize CellFor(TSize size) { return {2 * size.Width + 3 * kMargin, size.Height + 2 * kMargin}; }

  /// Adds a cell with the wheel at rest, and beside it glowing.
  void Show(TGallerySheet& sheet, const std::wstring& caption, TSize size, const TSetUp& setUp) {
    SCOPED_TRACE(std::string(caption.begin(), caption.end()));
    sheet.Add(caption, [&](TDIB& dib, int scale) {
      const TOwned<TWheel> wheel = Make(size, setUp, scale);
      PaintWheel(*wheel, dib, {kMargin * scale, kMargin * scale});
      Light(*wheel);
      PaintWheel(*wheel, dib, {(size.Width + 2 * kMargin) * scale, kMargin * scale});
    });
  }

  /// A cell for each value of an enumeration, whose names are given in order. An empty name leaves one out.
  template <class TStyle>
  void ShowAll(TGallerySheet& sheet, TSize size, void (TWheel::*setStyle)(TStyle),
               std::initializer_list<const wchar_t*> names, const TSetUp& setUp) {
    for (size_t style = 0; style < names.size(); ++style) {
      if (!*names.begin()[style]) continue;
      Show(sheet, names.begin()[style], size, [&](TWheel& wheel) {
        setUp(wheel);
        (wheel.*setStyle)(TStyle(style));
      });
    }
  }

  /// The picture, with its origin at the wheel's corner. It lasts until the next one.
  const TDIB& Picture(TWheel& wheel) {
    FPicture = std::make_unique<TDIB>(wheel.Width() + 2 * kMargin, wheel.Height() + 2 * kMargin);
    FPicture->FillRect(FPicture->GetBounds(), kWheelBackground);
    PaintWheel(wheel, *FPicture, {kMargin, kMargin});
    FPicture->MoveOrigin(kMargin, kMargin);
    return *FPicture;
  }

  /// A wheel that is smaller than its own lines and marks relies on the clip that its host sets.
  static void PaintCramped(TWheel& wheel) {
    TDIB dib(64, 64);
    const TClipScope clip(dib, wheel.GetRect_Outside());
    PaintWheel(wheel, dib, {});
  }

  static constexpr TPixel kFillPixel = 0xFFFFA830;
  static constexpr TPixel kPressedFillPixel = 0xFFFF6030;

  TManualClock FClock;
  TDispMetrics FDoubled;
  std::unique_ptr<TDIB> FPicture;
};

}  // namespace evo
