#include "classlib/Application.h"

namespace evo {
namespace {

TApplication* TheApplication = nullptr;

}  // namespace

HWND TApplication::MainFormHandle() const {
  HWND handle = nullptr;
  OnGetMainFormHandle(handle);
  return handle;
}

void TApplication::SetHint(std::wstring_view hint) {
  if (hint == FHint) return;
  FHint = hint;
  OnHint(this);
}

TApplication& Application() { return *TheApplication; }

void InitApplication() { TheApplication = Create<TApplication>(nullptr); }

void FinalizeApplication() {
  TheApplication->Free();
  TheApplication = nullptr;
}

}  // namespace evo
