// A scene that takes every way through the renderer.

#pragma once

#include "tests/kit/VectorSheet.h"

namespace evo {

inline constexpr int kSceneWidth = 610;
inline constexpr int kSceneHeight = 130;

/// With the scene's top-left corner at pixel (x, y).
inline void DrawScene(const TVectorSheet& sheet, int x, int y) {
  // Has to follow every reset and come after the other transforms, because they apply in the order
  // of the calls; placed earlier, the offset itself would be turned and scaled.
  const auto toOrigin = [&] { sheet->Translate(x, y); };
  sheet->ResetTransform();
  toOrigin();
  sheet->SetBlendMode(vbNormal);
  sheet.SetRamp(vpFill, 0xFF2060F0, 0x60F0C020);
  sheet.SetRamp(vpLine, 0xFFFFFFFF, 0xFF004000);
  sheet->SetLinearGradient(3.3, 0, 590, 101.7, vpFill);
  // The corners lie partly outside the sheet, and the line below runs far past both sides, so
  // clipping is exercised too.
  sheet->FillRoundRect(-6.3, 2.4, 603.7, 140, 31);
  sheet->SetLinearGradient(0, 5, 0, 120, vpLine);
  sheet->SetLineWidth(3.3);
  sheet->StrokeLine(-900, 3.1, 1200, 121.9);
  sheet->StrokeArc(300.2, 70, 280, 51.3, 0.4, 5);

  // Places each figure and also turns it: the first stands at 60.3 and is turned by 0.603 radians,
  // the fifth at 531.1 by 5.311.
  double centre = 60.3;
  for (const TVectorBlendMode mode : {vbNormal, vbScreen, vbOverlay, vbHardLight, vbReplace}) {
    sheet->SetBlendMode(mode);
    sheet->ResetTransform();
    sheet->Rotate(centre / 100);
    sheet->Scale(1.2, 0.9);
    sheet->Translate(centre, 61.1);
    toOrigin();
    sheet->BeginPath();
    sheet->MoveTo(-40, -30);
    sheet->CurveTo4(0, -70, 10, 10, 42, -28);
    sheet->ArcTo(30, 40, 0.3, vaSmallArc, vtClockwise, 30, 35);
    sheet->CurveTo3(0, 10, -35, 38);
    sheet->ClosePath();
    sheet->AddEllipse(0, 0, 9, 7, vtCounterClockwise);
    sheet->SetEllipticGradient(3, -20, 44, kCentredFocus, 1.5, vpFill);
    sheet->SetLineColor(0xC010A0FF);
    sheet->SetStrokeBand(3, 3 + kSeamOverlap);
    sheet->DrawPath(vdOutlineThenFill);
    centre += 117.7;
  }
}

}  // namespace evo
