#include "classlib/CustomControl.h"

#include "classlib/ScopeExit.h"

namespace evo {

void PaintOnDC(TControl& control, HDC dc) {
  const TWatch canvas(control.Canvas());
  if (canvas) canvas->SetHandle(dc);
  const TScopeExit detach([&] {
    if (canvas) canvas->SetHandle(nullptr);
  });
  control.Paint();
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {
  FCanvas = std::make_unique<TControlCanvas>(this);
}

void TGraphicControl::HandleMessage(TMessage& message) {
  if (message.Msg == WM_PAINT && message.WParam) return PaintOnDC(*this, reinterpret_cast<HDC>(message.WParam));
  TControl::HandleMessage(message);
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {
  FCanvas = std::make_unique<TControlCanvas>(this);
}

}  // namespace evo
