#include "plugin/RenderWindowSupport.h"

#include <algorithm>

#include "graphics/DIBmp.h"
#include "graphics/ScratchDIB.h"
#include "toolkit/Painting.h"
#include "toolkit/QuickWinControl.h"

namespace evo {
namespace {

constexpr int kSnapshotBitCount = 24;

bool IsToolkitWindow(const TWinControl* control) { return dynamic_cast<const TQuickWinControl*>(control) != nullptr; }

TWinControl* WindowToPaint(TWinControl* control) {
  if (IsToolkitWindow(control)) return control;
  const auto& children = control->WinControls();
  const auto child = std::ranges::find_if(children, IsToolkitWindow);
  return child != children.end() ? *child : control;
}

}  // namespace

void RenderWindowToBuffer(TWinControl* control, TSnapshot& snapshot) {
  // A host that gives no buffer gets no picture, and no size that claims one.
  if (!control || !snapshot.Pixels) return;
  control = WindowToPaint(control);
  const int width = std::min(control->Width(), snapshot.BufferWidth);
  const int height = std::min(control->Height(), snapshot.BufferHeight);
  // A negative size would put the rows outside the host's buffer, and an empty one has none to put there.
  if (width <= 0 || height <= 0) return;

  const TScratchDIB picture(width, height, skDIBSection);
  RenderHostToDIB(control, *picture);

  const ptrdiff_t rowBytes = ptrdiff_t{width} * kSnapshotBitCount / 8;
  uint8_t* const topRow = snapshot.Pixels + (height - 1) * rowBytes;
  TDIB buffer = TDIB::CreateOnMemory(topRow, width, height, -rowBytes, kSnapshotBitCount);
  picture->CopyTo(buffer, 0, 0, buffer.GetBounds());
  // Written last, so that a picture that failed to paint is never reported as one.
  snapshot.WidthWritten = width;
  snapshot.HeightWritten = height;
}

}  // namespace evo
