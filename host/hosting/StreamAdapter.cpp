/*
 * Serves a plug-in's IStream calls from a TStream. Exceptions become failure codes here, so none
 * passes into the plug-in, and a flag remembers that one occurred.
 */
#include "host/hosting/StreamAdapter.h"

namespace evo {

/// A caller may pass null for a result that it does not want.
template <class TResult, class TOperation>
HRESULT TStreamAdapter::Answer(TResult* result, HRESULT failure, TOperation operation) {
  // Stays zero when the operation throws, so a failed call reports zero bytes or position zero.
  TResult value{};
  const bool succeeded = Guarded([&] { value = static_cast<TResult>(operation()); });
  if (result) *result = value;
  // Once set, the flag survives later successes.
  FHasFailed |= !succeeded;
  return succeeded ? S_OK : failure;
}

HRESULT TStreamAdapter::QueryInterface(REFIID id, void** object) {
  const bool known = id == IID_IUnknown || id == IID_ISequentialStream || id == IID_IStream;
  *object = known ? this : nullptr;
  return known ? S_OK : E_NOINTERFACE;
}

HRESULT TStreamAdapter::Read(void* buffer, ULONG count, ULONG* done) {
  // Only an exception counts as failure. A short read returns S_OK, and the caller sees it in
  // `done`.
  return Answer(done, STG_E_READFAULT, [&] { return FStream.Read(buffer, count); });
}

HRESULT TStreamAdapter::Write(const void* buffer, ULONG count, ULONG* done) {
  return Answer(done, STG_E_WRITEFAULT, [&] { return FStream.Write(buffer, count); });
}

HRESULT TStreamAdapter::Seek(LARGE_INTEGER offset, DWORD origin, ULARGE_INTEGER* position) {
  // The cast relies on TSeekOrigin numbering start, current and end as IStream does.
  return Answer(position ? &position->QuadPart : nullptr, STG_E_SEEKERROR,
                [&] { return FStream.Seek(offset.QuadPart, static_cast<TSeekOrigin>(origin)); });
}

}  // namespace evo
