// The few calls that the toolkit core makes to units above it. A unit fills in its hooks at start-up and clears them
// at shut-down; an empty hook does nothing and answers false.

#pragma once

namespace evo {

class TWinControl;

struct TToolkitHooks {
  // Cursors

  /// The input device has changed.
  void (*BuildCursors)() = nullptr;

  // Quick menus

  /// The popup metrics or the input device have been set.
  void (*ApplyMenuDefaults)() = nullptr;
  void (*FancyAnimationsChanged)() = nullptr;
  void (*MenuTransparencyChanged)() = nullptr;
  bool (*IsQuickMenuOpen)() = nullptr;
  /// Closes the open menu if any click outside is to close it, and answers whether it did.
  bool (*CloseQuickMenuOnOutsideClick)() = nullptr;
  bool (*IsMenuWindow)(const TWinControl& form) = nullptr;
};

inline constinit TToolkitHooks ToolkitHooks;

template <class TResult, class... TParams, class... TArgs>
TResult CallHook(TResult (*hook)(TParams...), const TArgs&... args) {
  return hook ? hook(args...) : TResult();
}

}  // namespace evo
