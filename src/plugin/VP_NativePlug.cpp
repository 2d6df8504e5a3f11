/*
 * Enters an instance with the shared helper while it is made and takes it out when it ends. In
 * between, host requests pass through a guard to a switch that shows or hides the editor, paints
 * it or steers an open menu. Showing the editor also hooks DisplayIdle to the animation clock.
 */
#include "plugin/VP_NativePlug.h"

#include "classlib/Exceptions.h"
#include "classlib/Utf8.h"
#include "classlib/WinControl.h"
#include "plugin/PlugHelper.h"
#include "plugin/VP_PlugHost.h"
#include "toolkit/AnimClock.h"
#include "widgets/QuickPopup/PopupMenu.h"

namespace evo {
namespace {

/// The control's own window, or else its parent's; null when it has neither.
HWND WindowOf(TControl& control) {
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  if (!windowed) windowed = control.Parent();
  return windowed && windowed->HandleAllocated() ? windowed->Handle() : nullptr;
}

}  // namespace

TNativeVantixPlug::TNativeVantixPlug(int64_t tag, TPlugHost& host, const TPlugInfo& info)
    : TVantixPlug(tag, host, info) {
  host.Dispatch(tag, hoAnnounce);
  PlugHelper().AddInstance(*this);
  try {
    // The task-bar switch is set with the other hooks: until the first instance is made, no form asks for an owner.
    PlugHelper().AdoptHostWindows(AsPointer<HWND__>(host.Dispatch(tag, hoGetMainWindow)), host.ApplicationWindow);
    FPathManager.HostObject = AsPointer<void>(host.Dispatch(tag, hoGetPathManager));
    FHostText = FromUtf8(AsPointer<const char>(host.Dispatch(tag, hoGetHostText)));
  } catch (...) {
    // No destructor of this class runs when its constructor throws, so the entry made above must
    // be taken back here, or the helper would keep a dead instance.
    PlugHelper().RemoveInstance(*this);
    throw;
  }
}

TNativeVantixPlug::~TNativeVantixPlug() {
  // The clock lets go first, so that no later frame calls DisplayIdle on a dead object. An editor
  // still held is freed after this body, as a member.
  UnregisterAnimCallbacksOf(this);
  PlugHelper().RemoveInstance(*this);
}

int64_t TNativeVantixPlug::HostRequest(int32_t id, int64_t index, int64_t value) noexcept {
  return Guarded(int64_t{0}, [&] { return AnswerSharedRequest(id, index, value); });
}

int64_t TNativeVantixPlug::AnswerSharedRequest(int32_t id, int64_t index, int64_t value) {
  switch (id) {
    case hrShowEditor: SetEditorShown(value != 0); return 0;
    case hrSnapshot: RenderSnapshot(AsPointer<TSnapshot>(value)); return 0;
    case hrNavigateMenu: return QuickMenuHostNavigate(static_cast<int32_t>(index), static_cast<int32_t>(value));
    // hrProbe and hrSizeLimits land here too: a class that serves them must do so in its own
    // HostRequest.
    default: return 0;
  }
}

void TNativeVantixPlug::SetEditorShown(bool shown) {
  PlugHelper().SetEditorShown(*this, shown);
  if (shown || !FIdleStaysHooked) SetDisplayIdleHooked(shown);
}

void TNativeVantixPlug::RenderSnapshot(TSnapshot* snapshot) {
  if (FEditor && EditorWindow() && snapshot && snapshot->WidthWritten == 0) FEditor->RenderSnapshot(*snapshot);
}

// The UTF-8 copy lives only until ShowHint returns.
void TNativeVantixPlug::ShowHostHint(std::wstring_view text) { Host().ShowHint(Tag(), ToUtf8(text).c_str()); }

std::wstring TNativeVantixPlug::GetPlugFolderName() const { return FromUtf8(Info().LongName) + L'\\'; }

bool TNativeVantixPlug::OwnsControl(TControl& control) const {
  if (!FEditor) return false;
  if (control.Owner() == &FEditor->Form()) return true;
  // A control with another owner can still count by its window. IsChild is false for the editor
  // window itself, so that is compared separately.
  const HWND window = WindowOf(control);
  return window && EditorWindow() && (window == EditorWindow() || IsChild(EditorWindow(), window));
}

bool TNativeVantixPlug::SetDisplayIdleHooked(bool hooked) {
  // Both paths use the same binding, so that unhooking names the callback that was hooked.
  const auto displayIdle = Bind<&TNativeVantixPlug::DisplayIdle>(this);
  if (hooked) return RegisterAnimCallback(displayIdle, /*callNow=*/false);
  UnregisterAnimCallback(displayIdle);
  return false;
}

}  // namespace evo
