// The IStream through which a plug-in saves and loads its state.

#pragma once

#include "classlib/Streams.h"
#include "classlib/Win32.h"

#include <objidl.h>

namespace evo {

/// Reads, writes and seeks in a TStream, and nothing more. It is lent for one call, so references are not counted.
class TStreamAdapter final : public IStream {
 public:
  explicit TStreamAdapter(TStream& stream) : FStream(stream) {}

  /// Whether the stream has ever thrown. A plug-in does not report that.
  bool HasFailed() const { return FHasFailed; }

  HRESULT WINAPI QueryInterface(REFIID id, void** object) override;
  ULONG WINAPI AddRef() override { return 1; }
  ULONG WINAPI Release() override { return 1; }

  HRESULT WINAPI Read(void* buffer, ULONG count, ULONG* done) override;
  HRESULT WINAPI Write(const void* buffer, ULONG count, ULONG* done) override;
  HRESULT WINAPI Seek(LARGE_INTEGER offset, DWORD origin, ULARGE_INTEGER* position) override;

  HRESULT WINAPI SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
  HRESULT WINAPI CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
  HRESULT WINAPI Commit(DWORD) override { return S_OK; }
  HRESULT WINAPI Revert() override { return E_NOTIMPL; }
  HRESULT WINAPI LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  HRESULT WINAPI UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  HRESULT WINAPI Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
  HRESULT WINAPI Clone(IStream**) override { return E_NOTIMPL; }

 private:
  template <class TResult, class TOperation>
  HRESULT Answer(TResult* result, HRESULT failure, TOperation operation);

  TStream& FStream;
  bool FHasFailed = false;
};

}  // namespace evo
