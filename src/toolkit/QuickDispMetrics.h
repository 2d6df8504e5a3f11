// Display metrics, and the settings shared with the sibling programs. Every size in the toolkit's code is a 96-PPI
// value, converted with the metrics of its control. All of it belongs to the user-interface thread.

#pragma once

#include <cstdint>

#include "classlib/Rounding.h"
#include "classlib/Types.h"

namespace evo {

struct TDispMetrics {
  static constexpr int kBasePPI = 96;
  static constexpr int kMaxPPI = 384;

  /// Sets every member. `ppi` is limited and quantised, `truePPI` is taken as it is.
  void SetPPI(int ppi, int truePPI);
  void SetLineScale(float lineScale);

  /// From 96-PPI units to pixels; the integer forms round down.
  int ScaleInt(float size) const { return Floor(ScaleF(size)); }
  float ScaleF(float size) const { return size * Scale; }
  int TrueScaleInt(float size) const { return Floor(TrueScaleF(size)); }
  float TrueScaleF(float size) const { return size * TrueScale; }
  float UnscaleF(float pixels) const { return pixels * InvScale; }

  /// Always `Scale` times 96.
  int PPI = kBasePPI;
  /// 1 to 4: in quarters below 2, in halves from there.
  float Scale = 1;
  float InvScale = 1;
  /// For sizes that must match the physical display, such as that of a finger.
  int TruePPI = kBasePPI;
  float TrueScale = 1;
  int LineWidth = 1;
  int ThinLineWidth = 1;
  float LineWidthF = 1;
  float ThinLineWidthF = 1;
  float LineScale = 1;
  /// At least 1.
  float HalfLineScale = 1;
  /// `Scale` rounded down.
  int IntScale = 1;
};

/// What a control has until it is given others.
inline constexpr TDispMetrics UnscaledMetrics;
/// Of ordinary windows.
inline constinit TDispMetrics MainMetrics;
/// Of menus and dialogs.
inline constinit TDispMetrics PopupMetrics;
inline constinit TDispMetrics ToolbarMetrics;
/// At a whole scale.
inline constinit TDispMetrics RoundedMetrics;

/// Sets the four scaled metrics. A value below 96 stands for its default: the screen's PPI for the main one, the first
/// monitor's for the true one, and the main one for the rest.
void SetDisplayScaling(int mainPPI, int popupsPPI, int toolbarsPPI, int roundedPPI, int truePPI);

/// The first monitor's physical PPI; 0 when the system does not tell.
int DefaultTruePPI();
/// With bit 0 lines grow with the scale, without it at half that rate.
int PPIFlags();
/// Below 96 the cursors keep the system's size.
int CursorsPPI();
/// Two 96-PPI pixels on the physical display: the distance from which a press becomes a drag.
int TrueTwoPixels();
/// Whether a press that has travelled this far, along either axis, has become a drag.
bool IsDragDistance(TPoint travel);

enum TInputDeviceType : int32_t { idMouse, idPen, idTouch };

TInputDeviceType InputDeviceType();
void SetInputDeviceType(TInputDeviceType type, bool keepCursors = false);

inline constexpr const wchar_t* kSharedGuiSettingsKey = L"Software\\Halvorn\\Shared\\General";

/// Reads the current user's settings and applies them.
void LoadSharedGuiSettings();

/// Does nothing when it has run before. The fonts and the cursors are units of the start-up list of their own, the
/// fonts before this one and the cursors after it.
void InitDisplayMetrics();
void FinalizeDisplayMetrics();

}  // namespace evo
