// A container with a wallpaper, and one that acts as a form inside another window.

#pragma once

#include "graphics/ImageStrip.h"
#include "toolkit/Forms/EmbeddedInput.h"
#include "toolkit/Forms/FormOptions.h"
#include "toolkit/Forms/Wallpaper.h"
#include "toolkit/QuickWinControl.h"

namespace evo {

class TWPControl : public TExtraQuickCustomControl {
 public:
  explicit TWPControl(TComponent* owner);

  /// While it is empty, the control is filled with its colour at `FillAlpha`.
  TDIBmp& WallPaper() { return FWallPaper; }
  /// Takes a copy. Null clears it.
  void SetWallPaper(const TDIBmp* bitmap);
  /// The wallpaper's margins that do not repeat.
  const TRect& Border() const { return FLayout.Border; }
  void SetBorder(const TRect& margins);
  /// A non-client width for each side.
  const TRect& WindowBorder() const { return FWindowBorder; }
  void SetWindowBorder(const TRect& border);
  /// Only `wpSnapChildren` counts.
  TWPControlOptions Options() const { return FOptions; }
  void SetOptions(TWPControlOptions options) { FOptions = options; }

  void Paint() override;

  TNotifyEvent OnMove;
  /// Takes the place of the control's own painting.
  TNotifyEvent OnPaint;

 protected:
  void HandleMessage(TMessage& message) override;
  void CreateParams(TCreateParams& params) override;
  void ChangeScale(int multiplier, int divisor) override;

 private:
  void WallPaperChanged(TObject* /*sender*/) { Invalidate(); }
  void WMWindowPosChanged(TMessage& message);
  void WMMove(TMessage& message);
  void SnapChildForms(TSize oldSize);

  TDIBmp FWallPaper;
  TWallpaperLayout FLayout{this, &FWallPaper};
  TRect FWindowBorder;
  TWPControlOptions FOptions;
  TSize FSizeBeforeChange;
};

/// A composition host. Keys that it does not consume go on to the window around it.
class TWPControlForm : public TEmbeddedInput<TWPControl> {
 public:
  explicit TWPControlForm(TComponent* owner);

 protected:
  void HandleMessage(TMessage& message) override;

 private:
  void WMKey(TMessage& message);
};

}  // namespace evo
