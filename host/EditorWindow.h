// The host's resizable window: the plug-in's editor above a status line.

#pragma once

#include <string>

#include "classlib/Handles.h"
#include "plugin/VP_PlugClass.h"

namespace evo {

/// The editor is open for as long as this lives. Closing the window posts WM_QUIT.
class TEditorWindow {
 public:
  /// Hidden at first. Throws when there can be no window.
  explicit TEditorWindow(TVantixPlug& plug);
  TEditorWindow(const TEditorWindow&) = delete;
  TEditorWindow& operator=(const TEditorWindow&) = delete;
  ~TEditorWindow();

  bool HasEditor() const { return FPlug.EditorWindow() != nullptr; }
  void Show();
  void SetStatus(std::wstring_view text);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  /// False leaves the message to the system.
  bool HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

  POINT OuterSize(int editorWidth, int editorHeight) const;
  RECT StatusRect() const;
  void PaintStatus();

  TVantixPlug& FPlug;
  TUniqueHandle<HWND, &DestroyWindow> FWindow;
  TSizeLimits FLimits{};
  int FStatusHeight = 0;
  TGdiObject<HFONT> FStatusFont;
  std::wstring FStatus;
};

}  // namespace evo
