// The base of the toolkit's forms. In place of the system's frame it has a border of its own to be resized by, with
// limits, a grid and snapping; it collapses to its caption and maximises. It draws nothing in that border.
//
// "Inner" bounds and sizes are those inside `NCBorder`. A border is a width for each side.

#pragma once

#include "classlib/Form.h"
#include "toolkit/Forms/FormOptions.h"
#include "toolkit/Forms/SizingZones.h"
#include "toolkit/QuickBase.h"

namespace evo {

/// Posted by a child form to itself, to let its parent draw again after a step of resizing.
inline constexpr UINT WM_WPUNLOCKUPDATE = 1388;

/// In 96-PPI pixels. A maximum of this much counts as no limit.
inline constexpr int kMaxFormSize = 8192;

/// Limits of the inner size.
struct TFormLimits {
  int MinWidth = 0;
  int MinHeight = 0;
  int MaxWidth = kMaxFormSize;
  int MaxHeight = kMaxFormSize;

  constexpr bool FixedWidth() const { return MinWidth == MaxWidth; }
  constexpr bool FixedHeight() const { return MinHeight == MaxHeight; }
  constexpr bool Fixed() const { return FixedWidth() && FixedHeight(); }
  /// Whether the form may be maximised.
  constexpr bool Unlimited() const { return MaxWidth >= kMaxFormSize && MaxHeight >= kMaxFormSize; }

  friend constexpr bool operator==(const TFormLimits&, const TFormLimits&) = default;
};

struct TNormalBounds {
  TRect Inner;
  /// `wsMaximized` or `wsNormal`.
  TWindowState State = wsNormal;
};

/// A composition host for all its life. It starts out with `fbsNone`.
class TCustomWPForm : public TQuickWindow<TForm> {
 public:
  explicit TCustomWPForm(TComponent* owner);

  TWPControlOptions Options() const { return FOptions; }
  void SetOptions(TWPControlOptions options) { FOptions = options; }
  void SetFormQuickFlags(TQuickFlags flags) { SetQuickFlags(flags); }

  // The border

  const TRect& WindowBorder() const { return FWindowBorder; }
  /// The client area keeps its size and its centre.
  virtual void SetWindowBorder(const TRect& border);
  const TRect& MaximizedBorder() const { return FMaximizedBorder; }
  /// False while the window is maximised or minimised.
  bool Bordered() const { return FBordered; }
  /// The border in force: `WindowBorder` while the form is bordered, else `MaximizedBorder`.
  const TRect& NCBorder() const { return FNCBorder; }
  /// The inside of the border, in client coordinates.
  virtual TRect GetFrameInnerRect() const { return ClientRect(); }
  TRect ClientRect() const override;

  // Limits

  const TFormLimits& MinMax() const { return FMinMax; }
  /// Holds the maxima to the scaled `kMaxFormSize`, and makes the minima the `CaptionSize`.
  void SetMinMax(const TFormLimits& limits);
  /// Stores them as they are.
  void SetDirectMinMax(const TFormLimits& limits) { FMinMax = limits; }
  void ResetMinMax();
  /// Fixes the present size.
  void LockSizeToFrame();
  /// False also while maximised.
  bool IsResizable() const { return !Maximized() && !FMinMax.Fixed(); }
  void ConstrainSize(int& width, int& height) override;

  // The grid, and snapping

  /// The steps in which the inner size grows from its minimum; each is at least 1.
  TPoint SizingSnap() const { return FSizingSnap; }
  void SetSizingSnap(TPoint steps);
  /// Of the inner size: down to the grid, and within the limits.
  int SnapWidthToGrid(int width) const;
  int SnapHeightToGrid(int height) const;
  /// Brings proposed bounds within the limits and onto the grid, by the edges that `side` moves. With `ScreenSnap`, and
  /// unless Alt is held, the edges of sibling forms and of the work area or the parent attract them.
  void SnapFormRect(TSizingZone side, TRect& rect);
  void SnapFormPosition(TPoint& topLeft);
  /// Keeps enough of the form on the desktop, or in its parent, to take hold of.
  virtual void ClampToWorkArea(int& left, int& top, int width, int height) const;

  // Bounds and size states

  TRect GetInnerBounds() const;
  /// `kNoValue` keeps a coordinate.
  void SetInnerBounds(int left, int top, int width, int height);
  /// What the form has, or will have again, when it is neither maximised nor collapsed.
  TNormalBounds GetNormalInnerBounds() const;
  void SetNormalInnerBounds(int left, int top, int width, int height);
  TSize NormalSize() const { return FNormalSize; }

  /// The inner size when collapsed. Only a form whose minimum height is greater can collapse.
  TSize CaptionSize() const { return FCaptionSize; }
  void SetCaptionSize(TSize size) { FCaptionSize = size; }
  bool Captionized() const;
  /// The left edge stays, unless `keepRight` is set.
  virtual void SetCaptionized(bool captionized, bool keepRight = false);
  bool Maximized() const { return WindowState() == wsMaximized; }
  virtual void SetMaximized(bool maximized);

  // Showing, focus and painting

  /// From then on neither showing nor restacking activates the window.
  void ShowNoActivate();
  bool NoActivate() const { return FNoActivate; }
  /// Focuses a visible child form, unless it has `qfNoActivate`.
  virtual void FocusOnClick();
  /// Hands the focus from a child form to the topmost of its visible windowed siblings.
  void FocusSiblingForm();

  void InvalidateFormRect(const TRect& rect);
  void InvalidateForm() { InvalidateFormRect(kWholePlane); }

  void MouseWheelHandler(TWheelMessage& wheel) override;

 protected:
  /// Has the system measure the client area anew.
  virtual void RefreshFrame();
  virtual void SetBordered(bool bordered);
  virtual bool GetSolid() const { return Solid(); }
  virtual void SaveNormalSize();
  /// Whether the form is resizable and has a border to do that by.
  bool HasSizingBorder() const { return IsResizable() && FNCBorder != TRect(); }
  /// What the window says, which is ahead of `Maximized` during a change and behind it while the form is hidden.
  bool WindowIsMaximized() const { return HandleAllocated() && IsZoomed(WindowHandle()); }

  void HandleMessage(TMessage& message) override;
  void UpdateWindowStyle() override;
  void OfferTouchAreas(TTouchHitTest& test) override;
  void ShowingChanged() override;
  bool ActivatesOnShow() const override { return !FNoActivate; }
  void SetZOrder(bool topMost) override;
  void ChangeScale(int multiplier, int divisor) override;

  TRect FWindowBorder;
  TRect FMaximizedBorder;
  /// Set when a form with a border appears as a window of its own, for whoever paints that border.
  bool FBorderRepaintPending = false;

 private:
  /// What the border adds to the inner size.
  TSize BorderSize() const { return {FNCBorder.Left + FNCBorder.Right, FNCBorder.Top + FNCBorder.Bottom}; }
  /// The border within the bounds: while the form is minimised they are those that it returns to, with their border.
  TRect BorderOfBounds() const;
  TSize MinTrackSize() const;
  TSize MaxTrackSize() const;
  bool CanCollapse() const { return FCaptionSize.Height < FMinMax.MinHeight; }
  void WritePlacement(WINDOWPLACEMENT placement);
  TRect MaximizedBounds(const TRect& proposed) const;
  TRect SnappedToNeighbours(const TRect& rect) const;
  TSizingZone BorderZoneAt(TPoint windowPos) const;

  void WMNCHitTest(TMessage& message);
  void WMSetCursor(TMessage& message);
  void WMGetMinMaxInfo(TMessage& message);
  void WMSizing(TMessage& message);
  void WMWindowPosChanging(TMessage& message);
  void UnlockParent();

  TWPControlOptions FOptions{wpPlainBackground, wpMovable};
  TRect FNCBorder;
  TFormLimits FMinMax;
  TPoint FSizingSnap{1, 1};
  TSize FCaptionSize;
  TSize FNormalSize;
  bool FBordered = true;
  bool FNoActivate = false;
  bool FLockedParent = false;
};

/// Deactivates the active toolkit forms among the children of `parent`, but for one.
void DeactivateSiblingForms(TWinControl* parent, const TCustomWPForm* except);

}  // namespace evo
