// A control's canvas, and the two plain controls that paint on one with GDI.

#pragma once

#include "classlib/Graphics.h"
#include "classlib/WinControl.h"

namespace evo {

/// Has a device context while its control paints: the painting code attaches one with `SetHandle`.
class TControlCanvas : public TCanvas {
 public:
  explicit TControlCanvas(TControl* control) : FControl(control) {}

  TControl* Control() const { return FControl; }

 private:
  TControl* FControl;
};

/// Attaches a device context to the control's canvas, if it has one, for the length of a `Paint`.
void PaintOnDC(TControl& control, HDC dc);

/// Has no window: its parent paints it and hands it the mouse.
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner);

  void Paint() override {}

 protected:
  void HandleMessage(TMessage& message) override;
};

class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* owner);

  void PaintWindow(HDC dc) override { PaintOnDC(*this, dc); }
};

}  // namespace evo
