// An editor that only writes down what the core asks of it.

#pragma once

#include <string>
#include <utility>

#include "classlib/Form.h"
#include "host/hosting/PlugLibrary.h"
#include "plugin/TestPlug.h"
#include "tests/kit/FakeNoteDisplay.h"

namespace evo {

/// Its window is a bare form.
class TFakeEditor final : public TFakeNoteDisplay<TPlugEditor> {
 public:
  /// A new instance and its editor, which dies with it.
  static std::pair<TPlugPtr, TFakeEditor*> CreateInstance(TPlugHost& host, int64_t tag) {
    static TFakeEditor* created;
    TPlugPtr plug(new TTestPlug(tag, host, [](TTestPlug&) { return TPlugEditorPtr(created = new TFakeEditor); }));
    return {std::move(plug), created};
  }

  void FreeEditor() override { delete this; }
  const TComponent& Form() const override { return *Window; }
  float DisplayScale() const override { return Scale; }
  void RenderSnapshot(TSnapshot& snapshot) override { ++snapshot.WidthWritten; }
  void ShowParamValue(int index, int32_t value) override { Shown.emplace_back(index, value); }
  void ShowCurrentTarget() override { Shown.emplace_back(kTargetShown, 0); }
  void HandlePlugMessage(int32_t msg, int64_t param, void* obj) override { Take(msg, param, obj); }
  void FreeDisplayRecords() override { Records.clear(); }

  TWindowHandle EmbedInWindow(TWindowHandle parent) override {
    Window->SetVisible(false);
    Window->SetParentWindow(parent);
    Window->SetVisible(parent != nullptr);
    return Window->Handle();
  }

  using TShown = std::vector<std::pair<int, int32_t>>;
  static constexpr int kTargetShown = -1;

  TOwned<TForm> Window = CreateOwned<TForm>();
  float Scale = 1;
  TShown Shown;
};

}  // namespace evo
