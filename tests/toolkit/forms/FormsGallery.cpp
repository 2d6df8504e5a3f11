/*
 * Draws forms, wallpapers and window borders into the labelled cells of two picture sheets, once
 * per scale that the sheet asks for. Each cell is a painter that builds a new control or bitmap,
 * lets the caller's lambda adjust it and renders it into the cell's DIB. Form cells run on a
 * manual clock, so that an animation can be caught at a chosen frame. Both sheets end by expecting
 * that no two cells look the same.
 */
#include "tests/kit/Gallery.h"
#include "tests/kit/ManualClock.h"
#include "tests/toolkit/forms/Forms.h"
#include "toolkit/Forms/WPControl.h"

namespace evo {
namespace {

constexpr TSize kCell{150, 100};
constexpr TColor kFormColor = 0x4D4034;
constexpr TPixel kDesktop = 0xFF7C8288;
constexpr TPixel kDarkDesktop = 0xFF0A0B0C;

TDispMetrics MetricsAt(int scale) {
  TDispMetrics metrics;
  metrics.SetPPI(scale * TDispMetrics::kBasePPI, scale * TDispMetrics::kBasePPI);
  return metrics;
}

/// Shows an active form on the desktop, once `prepare` has had its way with it.
template <class TFormClass = TVectorForm, class TPrepare>
TGallerySheet::TPainter FormCell(TPrepare prepare) {
  // `prepare` is captured by copy, as the painter outlives this call. The clock comes before the
  // form inside, and so is destroyed after it.
  return [prepare](TDIB& dib, int scale) {
    TManualClock clock;
    const TDispMetrics metrics = MetricsAt(scale);
    const auto form = MakeForm<TFormClass>(Bounds(100, 100, 126 * scale, 76 * scale));
    SetControlDispMetrics(form.get(), metrics);
    form->SetColor(kFormColor);
    form->ShowNoActivate();
    // The form was shown without being activated, so the message puts it in the active look. The
    // clock then runs that fade out, and what `prepare` starts is the only animation left.
    form->Perform(WM_NCACTIVATE, TRUE);
    clock.StepUntilIdle();
    prepare(*form, clock);

    // Measured after `prepare`, since ApplyStyleMetrics can change the form's size. No clock step
    // follows `prepare`, so an animation it left half-way is drawn half-way.
    TDIB window(form->Width(), form->Height());
    RenderHostToDIB(form.get(), window);
    window.AlphaDrawTo(dib, (dib.Width() - form->Width()) / 2, (dib.Height() - form->Height()) / 2, window.GetBounds());
  };
}

// Form cells are built at their final scale, so the border has to be scaled here: 7 pixels become
// 14 at scale 2.
void MakeSizable(TVectorForm& form) { form.SetWindowBorder(UniformBorder(form.Metrics().ScaleInt(7))); }

TEST(FormsGallery, VectorForms) {
  const TFancyAnimationsScope level(2);
  TGallerySheet sheet("forms", kCell, 4, kDarkDesktop);
  sheet.Heading(L"Styles");
  sheet.Add(L"fsSober", FormCell([](auto& form, auto&) { form.ApplyStyleMetrics(fsSober); }));
  sheet.Add(L"fsFlat", FormCell([](auto& form, auto&) {
              form.ApplyStyleMetrics(fsFlat);
              form.SetStyle(fsFlat);
            }));
  sheet.Add(L"No frame", FormCell([](auto& form, auto&) { form.SetOptions({wpNoMaximizedBorder}); }));
  sheet.Add(L"Sizable, fsSober", FormCell([](auto& form, auto&) { MakeSizable(form); }));
  // Only the style is set here, because ApplyStyleMetrics would change the frame's measurements as
  // well.
  sheet.Add(L"Sizable, fsFlat", FormCell([](auto& form, auto&) {
              MakeSizable(form);
              form.SetStyle(fsFlat);
            }));
  sheet.Add(L"Inactive", FormCell([](auto& form, auto& clock) {
              MakeSizable(form);
              form.Perform(WM_NCACTIVATE, FALSE);
              clock.StepUntilIdle();
            }));
  for (const uint8_t opacity : {192, 96}) {
    sheet.Add(L"Glass at " + std::to_wstring(opacity),
              FormCell<TBaseGlassForm>([=](auto& form, auto&) { form.SetOpacity(opacity); }));
  }

  sheet.Heading(L"Being resized");
  // The first pair is spelled out to fix the element type; the braced ones after it convert to
  // that.
  for (const auto& [name, zone] :
       {std::pair(L"Left", szLeft), {L"Top", szTop}, {L"Top right", szTopRight}, {L"By the grip", szBottomRight}}) {
    sheet.Add(name, FormCell([zone = zone](auto& form, auto& clock) {
                MakeSizable(form);
                // Nothing ends this resize, so the form is drawn with the edge still held.
                form.BeginMoveOrSize(&form, {}, 0, 0, zone);
                clock.StepUntilIdle();
              }));
  }

  sheet.Heading(L"The sweep");
  for (const int frames : {10, 22, 34, 46}) {
    sheet.Add(std::to_wstring(frames * TManualClock::kPeriodMs) + L" ms", FormCell([=](auto& form, auto& clock) {
                MakeSizable(form);
                form.StartShowFade();
                // Stops after a fixed number of frames instead of running until idle, which would
                // leave no band to see.
                clock.Step(frames);
              }));
  }
  sheet.ExpectAllDistinct();
}

/// A framed tile with a disc in its middle, at 96 PPI.
void DrawSkin(TDIBmp& skin) {
  skin.SetSizeAndDepth(32, 32, 32);
  skin.FramedRect(skin.GetBounds(), 0xFFD08030, 0xFF34404D, kFullAlpha, 6);
  skin.Frame3D(skin.GetBounds(), 0xFFFFD090, 0xFF603000);
  // Pixels 0 to 31 have their middle at 15.5, hence the half.
  skin.CircleAA(15.5f, 15.5f, 0, 7, 0xFF70A0C0);
}

template <class TPrepare>
TGallerySheet::TPainter PanelCell(TSize size, TPrepare prepare) {
  return [=](TDIB& dib, int scale) {
    const TDispMetrics metrics = MetricsAt(scale);
    const auto panel = CreateOwned<TWPControlForm>();
    panel->SetBounds(0, 0, size.Width, size.Height);
    panel->SetColor(kFormColor);
    DrawSkin(panel->WallPaper());
    // Runs before the scaling, so panel cells give their sizes and margins in unscaled pixels,
    // unlike form cells.
    prepare(*panel);
    SetControlDispMetrics(panel.get(), metrics);
    panel->ScaleBy(scale, 1);
    RenderHostToDIB(panel.get(), dib, 10 * scale, 10 * scale);
  };
}

// The window grows with the scale but `width` does not: a one-pixel border is one pixel at every
// scale.
TGallerySheet::TPainter BorderCell(int width, int frameCount, bool skinned) {
  return [=](TDIB& dib, int scale) {
    TDIBmp skin;
    if (skinned) DrawSkin(skin);
    const TRect window = Bounds(0, 0, 130 * scale, 80 * scale);
    // Moves the origin so that the border can be painted as if the window began at 0, 0; it is put
    // back below.
    SetViewportOrgEx(dib.GetDC(), 10 * scale, 10 * scale, nullptr);
    PaintBorderDC(dib.GetDC(), window.Size(), RectShrunk(window, UniformBorder(width)),
                  {nullptr, &skin, UniformBorder(width)}, {frameCount, 0xA07850});
    SetViewportOrgEx(dib.GetDC(), 0, 0, nullptr);
    // GDI may still hold drawing calls in its batch, and they must reach the bitmap before its
    // pixels are touched directly. GDI leaves the alpha bytes unset, so they are filled in last.
    GdiFlush();
    dib.MakeOpaque(dib.GetBounds());
  };
}

TEST(FormsGallery, Wallpapers) {
  constexpr TSize kPanel{132, 72};
  const auto withMargins = [](const TRect& margins) { return [=](TWPControl& panel) { panel.SetBorder(margins); }; };
  TGallerySheet sheet("wallpapers", kCell, 4, kDesktop);
  sheet.Heading(L"Layouts");
  sheet.Add(L"Nine slices", PanelCell(kPanel, withMargins(UniformBorder(6))));
  sheet.Add(L"No margins", PanelCell(kPanel, withMargins({})));
  sheet.Add(L"Side margins only", PanelCell(kPanel, withMargins({6, 0, 6, 0})));
  sheet.Add(L"Narrower than the tile", PanelCell({22, 72}, withMargins(UniformBorder(6))));
  sheet.Add(L"Offset by a border", PanelCell(kPanel, [](TWPControl& panel) {
              panel.SetBorder(UniformBorder(6));
              panel.SetWindowBorder({6, 6, 0, 0});
            }));
  // Margins of 16 and 16 use up the whole 32-pixel tile and leave no middle to repeat, so the
  // plain fill shows.
  sheet.Add(L"Margins that do not fit", PanelCell(kPanel, withMargins(UniformBorder(16))));
  // Also a plain fill; the half alpha is what sets it apart from the cell before.
  sheet.Add(L"None, at half alpha", PanelCell(kPanel, [](TWPControl& panel) {
              panel.SetWallPaper(nullptr);
              panel.SetFillAlpha(128);
            }));

  sheet.Heading(L"Window borders");
  sheet.Add(L"One pixel", BorderCell(1, 1, false));
  sheet.Add(L"Three pixels", BorderCell(3, 1, false));
  sheet.Add(L"Two frames", BorderCell(7, 2, false));
  sheet.Add(L"Skinned", BorderCell(6, 1, true));
  sheet.ExpectAllDistinct();
}

}  // namespace
}  // namespace evo
