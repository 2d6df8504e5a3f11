// A form that is skinned with a bitmap, or without one has a black-framed bevel for a border.

#pragma once

#include "toolkit/Forms/UnpaintedWPForm.h"
#include "toolkit/Forms/Wallpaper.h"

namespace evo {

class TWPForm : public TUnpaintedWPForm {
 public:
  explicit TWPForm(TComponent* owner) : TUnpaintedWPForm(owner) {}

  /// Not owned. It fills the client area too unless the form has `wpPlainBackground`.
  TDIBmp* Bmp() const { return FLayout.Bitmap; }
  void SetBmp(TDIBmp* bitmap) { FLayout.Bitmap = bitmap; }
  /// The bitmap's margins that do not repeat.
  const TRect& Border() const { return FLayout.Border; }
  void SetBorder(const TRect& margins) { FLayout.Border = margins; }
  /// The black frames around a form without a bitmap.
  int FrameCount() const { return FFrameCount; }
  void SetFrameCount(int count) { FFrameCount = count; }

  void SetWindowBorder(const TRect& border) override;
  void Paint() override;

 protected:
  void HandleMessage(TMessage& message) override;

 private:
  void WMNCPaint(const TMessage& message);
  void WMNCActivate(TMessage& message);

  TWallpaperLayout FLayout{this};
  int FFrameCount = 1;
};

}  // namespace evo
