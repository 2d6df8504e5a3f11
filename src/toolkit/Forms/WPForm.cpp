#include "toolkit/Forms/WPForm.h"

namespace evo {

void TWPForm::SetWindowBorder(const TRect& border) {
  FLayout.Offset = -border.TopLeft();
  TUnpaintedWPForm::SetWindowBorder(border);
}

void TWPForm::Paint() {
  if (Canvas()->ClipRect().IsEmpty()) return;
  const TWallpaperLayout inside{this, Options().Has(wpPlainBackground) ? nullptr : Bmp(), NCBorder(), FLayout.Offset};
  PaintWallpaperDC(inside, Canvas()->Handle(), Width(), Height());
  OnPaint(this);
}

void TWPForm::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_NCPAINT: return WMNCPaint(message);
    case WM_NCACTIVATE: return WMNCActivate(message);
    default: return TUnpaintedWPForm::HandleMessage(message);
  }
}

void TWPForm::WMNCPaint(const TMessage& message) {
  const TWatch alive(this);
  if (std::exchange(FBorderRepaintPending, false)) {
    RedrawWindow(WindowHandle(), nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
  }
  if (!alive) return;
  const TPlainBorder plain{FFrameCount, CaptionBar() ? CaptionBar()->ActiveColor() : Color()};
  PaintWindowBorder(this, reinterpret_cast<HRGN>(message.WParam), FLayout, plain);
}

void TWPForm::WMNCActivate(TMessage& message) {
  TUnpaintedWPForm::HandleMessage(message);
  if (CaptionBar()) CaptionBar()->SetActivity(message.WParam ? 1 : 0);
}

}  // namespace evo
