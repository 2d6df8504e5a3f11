// Sheets of blits, blends, resizes and blurs.

#include <gtest/gtest.h>

#include "graphics/ImageStrip.h"
#include "tests/kit/Gallery.h"

namespace evo {
namespace {

constexpr int kCell = 80;
constexpr TPixel kOrange = 0xFFFF9A2E, kTeal = 0xFF2EC4B6, kInk = 0xFF14181C, kWhite = 0xFFFFFFFF;

/// A disc with a ring and a corner mark on transparent pixels: edges of every slope, and no symmetry.
void PaintBadge(TDIB& dib, const TRect& area, TPixel color) {
  const float radius = float(area.Height()) / 2;
  // The half pixel makes up for circles being placed by pixel centres: an area of 64 has its
  // middle at 31.5. The radius comes from the height, so areas are meant to be square.
  const TPointF centre = ToRectF(area).Center() - TPointF{0.5f, 0.5f};
  dib.CircleAA(centre.X, centre.Y, 0, radius, color);
  dib.CircleAA(centre.X, centre.Y, radius * 0.5f, radius * 0.5f + 2, kInk);
  dib.FillRect(Bounds(area.Left, area.Top, area.Width() / 4, area.Height() / 4), kWhite);
}

class TBadge : public TDIB {
 public:
  explicit TBadge(int side, TPixel color = kOrange) : TDIB(side, side) { PaintBadge(*this, GetBounds(), color); }
};

void DrawCentred(const TDIB& picture, TDIB& cell) {
  // The offset goes negative for a picture larger than the cell, which then shows its middle.
  picture.AlphaDrawTo(cell, (cell.Width() - picture.Width()) / 2, (cell.Height() - picture.Height()) / 2,
                      picture.GetBounds());
}

TEST(BlitsGallery, CopiesAndBlends) {
  TGallerySheet sheet("bitmap-blits", {kCell, kCell}, 6);
  const auto add = [&](const wchar_t* caption, auto blit) {
    sheet.Add(caption, [=](TDIB& dib, int scale) {
      // The band runs behind the middle of the badge only, so each blit is seen both over a colour
      // and over the empty cell.
      dib.FillRect({0, 30 * scale, dib.Width(), 50 * scale}, kTeal);
      TBadge badge(64 * scale);
      blit(badge, dib, 8 * scale, 8 * scale, badge.GetBounds());
    });
  };

  sheet.Heading(L"CopyTo, from each depth");
  for (const int depth : {1, 4, 8, 16, 24}) {
    // The pack stands for what add passes on: target, x, y and source rectangle. The depth is
    // reduced first, so the copy itself has to convert.
    add(std::to_wstring(depth).c_str(), [=](TDIB& badge, auto&&... to) {
      badge.SetBitCount(depth);
      badge.CopyTo(to...);
    });
  }
  sheet.Heading(L"Blending");
  add(L"Blend 96", [](TDIB& badge, auto&&... to) { badge.BlendTo(to..., 96); });
  add(L"Alpha 256", [](TDIB& badge, auto&&... to) { badge.AlphaDrawTo(to..., 256); });
  add(L"Alpha 96", [](TDIB& badge, auto&&... to) { badge.AlphaDrawTo(to..., 96); });
  add(L"Fade -192", [](TDIB& badge, auto&&... to) { badge.AlphaDrawTo(to..., -192); });
  // The target is taken out of the pack here because its DC is wanted, not the bitmap.
  add(L"To DC 160", [](TDIB& badge, TDIB& dib, auto... to) { badge.AlphaBlendToDC(dib.GetDC(), to..., 160); });

  sheet.Heading(L"ComposeTo, alphas 170 and 200");
  const wchar_t* const operators[] = {L"Over", L"In", L"Out", L"Atop", L"Xor", L"Plus"};
  for (int op = opOver; op <= opPlus; ++op) {
    // The caption is looked up by the operator's value, so the array must keep the order of the
    // enumeration, starting from 0. The position is ignored, as DrawCentred arrives at the same
    // one: (80 - 64) / 2 = 8.
    add(operators[op], [=](TDIB& badge, TDIB& dib, int, int, TRect all) {
      TDIB bar(all.Width(), all.Height());
      // Only the right half is filled, which puts badge alone, bar alone, both and neither into
      // one picture. The bar is then source and destination at once.
      bar.FillRect({all.Right / 2, 0, all.Right, all.Bottom}, 0xFF4060FF);
      badge.ComposeTo(bar, 0, 0, bar, 0, 0, all, TComposeOp(op), 170, 200);
      DrawCentred(bar, dib);
    });
  }
  sheet.ExpectAllDistinct();
}

TEST(BlitsGallery, ResizesBordersAndBlurs) {
  TGallerySheet sheet("bitmap-resampling", {kCell, kCell}, 6);
  const auto add = [&](const wchar_t* caption, int side, auto change) {
    sheet.Add(caption, [=](TDIB& dib, int scale) {
      TBadge badge(side * scale);
      change(badge, scale);
      DrawCentred(badge, dib);
    });
  };
  // The scale is ignored because the badge has been made larger already. 16 times 4 and 320
  // divided by 5 both end at 64, so the results can be compared by eye.
  const auto rescale = [](double factor, TRescaleFlags flags) {
    return [=](TDIB& badge, int) { badge.RescaleUniform(factor, flags); };
  };

  sheet.Heading(L"Rescale");
  add(L"Nearest x4", 16, rescale(4, {rsNearest}));
  add(L"Lanczos x4", 16, rescale(4, {}));
  add(L"Zero border", 16, rescale(4, {rsConstantBorder}));
  add(L"Nearest /5", 320, rescale(0.2, {rsNearest}));
  add(L"Averaged /5", 320, rescale(0.2, {}));
  sheet.Add(L"Strip x1.5", [](TDIB& dib, int scale) {
    TDIBmp strip(48, 16);
    strip.SetILCount(3);
    const TPixel colors[] = {kOrange, kTeal, kWhite};
    for (int i = 0; i < 3; ++i) PaintBadge(strip, strip.GetCellRect(i), colors[i]);
    // The cells are painted small and enlarged afterwards: 144 is one and a half times 96 DPI.
    strip.SetDPI(144 * scale);
    DrawCentred(strip, dib);
  });

  sheet.Heading(L"Borders and blur");
  // Four different widths, so that sides mixed up would show.
  add(L"Colour", 48, [](TDIB& badge, int s) { badge.AddBorders({4 * s, 8 * s, 12 * s, 16 * s}, bfColor, kTeal); });
  add(L"Replicate", 48, [](TDIB& badge, int s) { badge.AddBorders({8 * s, 8 * s, 8 * s, 8 * s}, bfReplicate, 0); });
  add(L"Crop", 80, [](TDIB& badge, int s) { badge.AddBorders({-8 * s, -8 * s, -24 * s, -24 * s}, bfColor, 0); });
  const auto blur = [](TSize reach, int passes) {
    return [=](TDIB& badge, int s) {
      // The margin gives the blur room to spread: three passes of reach 2 go 6 pixels out, well
      // within 16.
      badge.AddBorders({16 * s, 16 * s, 16 * s, 16 * s}, bfColor, 0);
      const TPoint anchor{reach.Width * s, reach.Height * s};
      // The reach is scaled, not the box, so the box stays odd and centred on its pixel: a reach
      // of 6 gives 13, and at scale 2 it gives 25.
      for (int i = 0; i < passes; ++i) badge.BoxBlur(badge.GetBounds(), {2 * anchor.X + 1, 2 * anchor.Y + 1}, anchor);
    };
  };
  add(L"Blur 3 x 3", 48, blur({1, 1}, 1));
  add(L"5 x 5, thrice", 48, blur({2, 2}, 3));
  add(L"Blur 13 x 1", 48, blur({6, 0}, 1));
  sheet.ExpectAllDistinct();
}

}  // namespace
}  // namespace evo
