#include "widgets/MyTransBtn/QuickBtn.h"

namespace evo {

void TQuickBtn::SetDown(bool down) {
  TCustomQuickBtn::SetDown(down);
  if (std::exchange(FValue, down) != down) AskForCaption();
}

void TQuickBtn::Loaded() {
  TCustomQuickBtn::Loaded();
  // Asked for a button that is up too, so that the caption is the handler's from the start.
  AskForCaption();
}

void TQuickBtn::AskForCaption() {
  if (!OnGetText) return;
  const TWatch alive(this);
  std::wstring text = Caption();
  OnGetText(this, FValue, text);
  if (alive) SetCaption(text);
}

}  // namespace evo
