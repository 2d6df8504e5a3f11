// The editor, as the plug-in core sees it.

#pragma once

#include <memory>

#include "plugin/NoteDisplay.h"
#include "plugin/VP_Def.h"

namespace evo {

class TComponent;
class TTestPlug;

/// Every operation declared here is called on the user-interface thread, and may throw.
class TPlugEditor : public TNoteDisplay {
 public:
  /// Ends the editor's life. Its instance is still whole, and no voice operation runs any more.
  virtual void FreeEditor() = 0;

  /// The component that owns the editor's controls.
  virtual const TComponent& Form() const = 0;
  /// The display scale of the main panel; 1 at 96 PPI.
  virtual float DisplayScale() const = 0;
  /// Shows the editor inside the window, or hides and detaches it when that is null. Answers the editor's own window.
  virtual TWindowHandle EmbedInWindow(TWindowHandle parent) = 0;
  /// Paints the editor, shown or not, into the host's buffer and fills in the size written.
  virtual void RenderSnapshot(TSnapshot& snapshot) = 0;

  /// Shows the value without reporting it back, and refreshes the curve. The index is valid; the value may be wild.
  virtual void ShowParamValue(int index, int32_t value) = 0;
  /// A state has been loaded: tab, tags and colours follow the instance's current target. The values are shown next.
  virtual void ShowCurrentTarget() = 0;

  /// Takes one message of the instance's queue, a TPlugMessage. It may post further ones.
  virtual void HandlePlugMessage(int32_t msg, int64_t param, void* obj) = 0;
  virtual void FreeDisplayRecords() = 0;

 protected:
  ~TPlugEditor() = default;
};

struct TPlugEditorDeleter {
  void operator()(TPlugEditor* editor) const { editor->FreeEditor(); }
};
using TPlugEditorPtr = std::unique_ptr<TPlugEditor, TPlugEditorDeleter>;

/// Makes the hidden editor of an instance whose settings are ready. When it answers null or throws, the instance goes
/// without an editor: notes and saved state still work.
using TEditorFactory = TPlugEditorPtr (*)(TTestPlug& plug);

}  // namespace evo
