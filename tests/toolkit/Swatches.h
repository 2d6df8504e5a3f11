// Toolkit controls that paint a known pattern and count what happens to them, and a form to put them on.

#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "graphics/DIBmp.h"
#include "support/RectTools.h"
#include "tests/kit/HostWindow.h"
#include "tests/kit/Printers.h"
#include "tests/kit/Pump.h"
#include "toolkit/Forms/PluginSupportForm.h"
#include "toolkit/QuickControls.h"

namespace evo {

/// Checkers that are fixed to the control, so that a misplaced pixel shows. A transparent one leaves out every other
/// square.
struct TSwatchLook {
  static constexpr int kSquare = 5;

  bool IsLight(TPoint point) const { return ((point.X + Halo) / kSquare + (point.Y + Halo) / kSquare) % 2 == 0; }
  TPixel Dark() const { return Light ^ 0x404040; }

  TPixel Light = 0xFF808080;
  /// How far it paints beyond its bounds.
  int Halo = 0;
  /// The clip of each `Paint` so far.
  std::vector<TRect> Paints;
  std::vector<bool> OverlayPasses;
  TEvent<void()> OnPainted;
};

template <class TBase>
class TSwatchOf : public TBase, public TSwatchLook {
 public:
  explicit TSwatchOf(TComponent* owner) : TBase(owner) {}

  TRect GetRect_Outside() const override { return {-Halo, -Halo, this->Width() + Halo, this->Height() + Halo}; }

  void Paint() override {
    TDIB* dib = this->DIB();
    Paints.push_back(dib ? dib->GetClip() : TRect());
    OverlayPasses.push_back(this->QuickCanvas()->IsOverlayPass());
    if (dib) PaintCheckers(*dib);
    OnPainted();
  }

 private:
  void PaintCheckers(TDIB& dib) const {
    const TRect area = GetRect_Outside();
    for (int y = area.Top; y < area.Bottom; y += kSquare) {
      for (int x = area.Left; x < area.Right; x += kSquare) {
        const bool light = IsLight({x, y});
        if (light || !this->Transparent()) dib.FillRect(Bounds(x, y, kSquare, kSquare), light ? Light : Dark());
      }
    }
  }
};

using TSwatch = TSwatchOf<TQuickGraphicControl>;
using TSwatchPanel = TSwatchOf<TExtraQuickCustomControl>;
using TSwatchForm = TSwatchOf<TPluginSupportForm>;

/// A child that its parent frees.
template <class T>
T* Place(TWinControl* parent, const TRect& bounds) {
  T* control = Create<T>(nullptr);
  control->SetBoundsRect(bounds);
  control->SetParent(parent);
  return control;
}

/// A form of 200 by 200 pixels, showing in a host's window.
class TEmbeddedFormTest : public testing::Test {
 protected:
  TEmbeddedFormTest() {
    FForm->SetBounds(0, 0, 200, 200);
    FHost.Embed(*FForm);
  }

  /// A child of the form that has been painted, and has forgotten that.
  template <class T>
  T* Add(const TRect& bounds) {
    T* control = Place<T>(FForm.get(), bounds);
    PumpMessages();
    if constexpr (std::is_base_of_v<TSwatchLook, T>) control->Paints.clear();
    return control;
  }

  /// The box around what waits to be painted in the form's window.
  TRect PendingBox() const {
    RECT box{};
    GetUpdateRect(FForm->Handle(), &box, FALSE);
    return ToRect(box);
  }

  THostWindow FHost;
  TOwned<TSwatchForm> FForm = CreateOwned<TSwatchForm>();
};

}  // namespace evo
