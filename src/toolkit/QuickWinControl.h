// The windowed bases of the toolkit's controls. What they share with windowless controls and with forms is declared in
// QuickBase.h.

#pragma once

#include "toolkit/QuickBase.h"

namespace evo {

class TStringList;

/// Has no canvas, so it takes no part in composition itself.
class TQuickWinControl : public TQuickControl<TQuickWindow<TWinControl>> {
 public:
  explicit TQuickWinControl(TComponent* owner) : TQuickControl(owner) {}

  void SetBounds(int left, int top, int width, int height) override;
  TRect GetControlExtents() const override;

 private:
  bool CanMoveByCopying(const TRect& bounds);
};

/// Paints: into its host's bitmap, or as a host into its own.
class TQuickCustomControl : public TQuickWinControl {
 public:
  explicit TQuickCustomControl(TComponent* owner);

 protected:
  void HandleMessage(TMessage& message) override;
};

/// The point is in the control's client coordinates.
using TOnDropFilesEvent = TEvent<void(const TStringList& fileList, TPoint dropPoint)>;

class TExtraQuickCustomControl : public TQuickCustomControl {
 public:
  explicit TExtraQuickCustomControl(TComponent* owner) : TQuickCustomControl(owner) {}

  /// While it is set, the control takes files dropped from the shell.
  TOnDropFilesEvent OnDropFiles() const { return FOnDropFiles; }
  void SetOnDropFiles(TOnDropFilesEvent handler);

  /// The opacity with which a derived panel fills its background.
  int FillAlpha() const { return FFillAlpha; }
  void SetFillAlpha(int alpha);

  /// Makes the control transparent, and solid or not.
  void SetTransparentSolid(bool solid);

 protected:
  void HandleMessage(TMessage& message) override;
  void CreateWnd() override;

 private:
  void WMDropFiles(TMessage& message);

  TOnDropFilesEvent FOnDropFiles;
  int FFillAlpha = kOpaquePaintAlpha;
};

}  // namespace evo
