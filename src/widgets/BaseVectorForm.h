// The base of dialogs: a vector form of a fixed size with a title bar and its buttons.

#pragma once

#include "toolkit/Forms/VectorForm.h"
#include "widgets/MyTransBtn/SysBtn.h"
#include "widgets/NewCaption.h"

namespace evo {

/// Children with `alCustom` are placed in the order of their tags. One tagged `kTitleBandLeftTag` goes to the top left
/// of the room that is left for them, and those above it up to `kTitleBandLastTag` to the top right.
class TTWBaseVectorForm : public TVectorForm {
 public:
  static constexpr int kTitleBandLeftTag = 100;
  static constexpr int kTitleBandLastTag = 130;

  explicit TTWBaseVectorForm(TComponent* owner) : TVectorForm(owner) {}

  // The form owns them. Of the buttons, only the one that closes it starts out visible.
  TNewCaption* NewCaption = nullptr;
  TSysBtn* MaxBtn = nullptr;
  TSysBtn* MinBtn = nullptr;
  TSysBtn* MenuBtn = nullptr;
  TSysBtn* CaptionizeBtn = nullptr;
  TSysBtn* CloseBtn = nullptr;

 protected:
  /// For a description: one more button on the title bar. `left` orders it among those of the same alignment.
  TSysBtn* AddGlyphButton(TSysCommand command, wchar_t glyph, TColor color, TAlign align, int left);

  void Describe() override;
  void AfterConstruction() override;

 private:
  void DescribeTitleBar();
  void DescribeButtons();
  TSysBtn* AddButton(TSysCommand command, TColor color, TAlign align, int left);

  bool FormAlignInsertBefore(TWinControl* sender, TControl* first, TControl* second);
  void FormAlignPosition(TWinControl* sender, TControl* control, int& left, int& top, int& width, int& height,
                         TRect& alignRect);
};

}  // namespace evo
