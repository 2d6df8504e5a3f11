#include "classlib/Clipboard.h"

#include <algorithm>
#include <cwchar>
#include <new>

#include "classlib/ScopeExit.h"

namespace evo {
namespace {

// Clipboard viewers open it for a moment after every change.
constexpr int kOpenAttempts = 10;
constexpr DWORD kMillisecondsBetweenAttempts = 5;

}  // namespace

TGlobalMemory CopyToGlobalMemory(std::span<const std::byte> bytes) {
  TGlobalMemory block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, std::max<size_t>(bytes.size(), 1)));
  auto* target = block ? static_cast<std::byte*>(GlobalLock(block.get())) : nullptr;
  if (!target) throw std::bad_alloc();
  std::ranges::copy(bytes, target);
  GlobalUnlock(block.get());
  return block;
}

// Writing needs an owning window. The contents outlive it.
TClipboard::TClipboard()
    : FOwner(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ThisModule(), nullptr)) {
  for (int attempt = 0; attempt < kOpenAttempts && !FOpen; ++attempt) {
    if (attempt > 0) Sleep(kMillisecondsBetweenAttempts);
    FOpen = OpenClipboard(FOwner.get());
  }
}

TClipboard::~TClipboard() {
  if (FOpen) CloseClipboard();
}

HANDLE TClipboard::GetAsHandle(UINT format) const { return FOpen ? GetClipboardData(format) : nullptr; }

bool TClipboard::SetAsHandle(UINT format, HANDLE data) {
  if (!FOpen) return false;
  if (!std::exchange(FEmptied, true)) EmptyClipboard();
  return SetClipboardData(format, data) != nullptr;
}

bool TClipboard::SetAsHandle(UINT format, TGlobalMemory data) {
  return SetAsHandle(format, data.get()) && data.release();
}

bool ClipboardHasText() { return TClipboard::HasFormat(CF_UNICODETEXT); }

std::wstring ClipboardText() {
  const TClipboard clipboard;
  const HANDLE data = clipboard.GetAsHandle(CF_UNICODETEXT);
  const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
  if (!text) return {};
  const TScopeExit unlock([data] { GlobalUnlock(data); });
  // The block comes from another program and need not be terminated.
  return {text, wcsnlen(text, GlobalSize(data) / sizeof(wchar_t))};
}

bool SetClipboardText(std::wstring_view text) {
  const std::wstring terminated(text);
  TGlobalMemory data = CopyToGlobalMemory(std::as_bytes(std::span(terminated.c_str(), terminated.size() + 1)));
  return TClipboard().SetAsHandle(CF_UNICODETEXT, std::move(data));
}

}  // namespace evo
