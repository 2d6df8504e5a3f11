// The application object: what the library knows of the program that it lives in. User-interface thread only.

#pragma once

#include <string>

#include "classlib/Component.h"
#include "classlib/Hints.h"
#include "classlib/Win32.h"

namespace evo {

/// Who owns a modal form's window: the program's main window, or the window that was active.
enum TPopupMode : uint8_t { pmNone, pmAuto };

/// It has no window and no message loop of its own: both are the host's.
class TApplication : public TComponent {
 public:
  using TComponent::TComponent;

  /// The program's application window; null while there is none.
  HWND Handle() const { return FHandle; }
  void SetHandle(HWND handle) { FHandle = handle; }

  /// The program's main window, as OnGetMainFormHandle tells it; null when it does not.
  HWND MainFormHandle() const;
  /// Whether the main window, rather than the application window, stands for the program and owns its top-level forms.
  bool MainFormOnTaskBar() const { return FMainFormOnTaskBar; }
  void SetMainFormOnTaskBar(bool onTaskBar) { FMainFormOnTaskBar = onTaskBar; }

  const std::wstring& Hint() const { return FHint; }
  /// Fires OnHint when the text changes.
  void SetHint(std::wstring_view hint);
  /// The control that the hint is about; null once that is destroyed.
  TComponent* HintControl() const { return FHintControl.Get(); }
  void SetHintControl(TComponent* control) { FHintControl = control; }
  /// Whether an idle step takes the hint from the control under the mouse. Off when somebody else keeps it current.
  bool UpdatesHintWhenIdle() const { return FUpdatesHintWhenIdle; }
  void SetUpdatesHintWhenIdle(bool updates) { FUpdatesHintWhenIdle = updates; }

  /// The window that owns the top-level forms; null when there is none.
  HWND FormOwner() const;
  /// Minimises the program.
  void Minimize();
  /// Asks OnHelp for a help topic.
  void HelpContext(int context) { OnHelp(context); }

  /// How many modal forms are running.
  int ModalLevel() const { return FModalLevel; }
  TPopupMode ModalPopupMode() const { return FModalPopupMode; }
  void SetModalPopupMode(TPopupMode mode) { FModalPopupMode = mode; }

  // For the library's modal loops. They dispatch the host's messages too, so anything may be destroyed inside them.

  /// Handles one message, or idles. False when the thread is told to quit; the request is left for the host's loop.
  bool HandleMessage();
  /// Handles the messages that wait, up to a request to quit.
  void ProcessMessages();
  /// Fires OnIdle, and sleeps until a message arrives, or for a moment, unless the handler has more to do.
  void Idle(TObject* sender);

  /// Sees each message of a modal loop first.
  TEvent<void(MSG& message, bool& handled)> OnMessage;
  TEvent<void(int context)> OnHelp;
  TEvent<void(HWND& handle)> OnGetMainFormHandle;
  TNotifyEvent OnHint;
  /// Fired by the library's modal loops when no message waits. While `done` stays true the loop then sleeps.
  TEvent<void(TObject* sender, bool& done)> OnIdle;

 private:
  friend class TForm;

  bool Dispatch(MSG& message);

  HWND FHandle = nullptr;
  bool FMainFormOnTaskBar = false;
  std::wstring FHint;
  TWatch<TComponent> FHintControl;
  bool FUpdatesHintWhenIdle = true;
  int FModalLevel = 0;
  TPopupMode FModalPopupMode = pmNone;
};

/// Exists between InitApplication and FinalizeApplication, which also frees the components that it owns.
TApplication& Application();

void InitApplication();
void FinalizeApplication();

}  // namespace evo
