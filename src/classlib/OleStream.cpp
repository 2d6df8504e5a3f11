/*
 * Forwards a stream's reads, writes and seeks to a borrowed COM IStream and turns its failure
 * codes into exceptions.
 */
#include "classlib/OleStream.h"

#include "classlib/Win32.h"

#include <objidl.h>

namespace evo {

// `Seek` passes its origin on unconverted, so the two sets of values must agree.
static_assert(int{soBeginning} == STREAM_SEEK_SET && int{soCurrent} == STREAM_SEEK_CUR &&
              int{soEnd} == STREAM_SEEK_END);

size_t TOleStream::Read(void* buffer, size_t count) {
  ULONG done = 0;
  if (FAILED(FStream.Read(buffer, TransferSize(count), &done))) throw EReadError();
  // S_FALSE is not a failure, so a short read comes back as a smaller count.
  return done;
}

size_t TOleStream::Write(const void* buffer, size_t count) {
  ULONG done = 0;
  if (FAILED(FStream.Write(buffer, TransferSize(count), &done))) throw EWriteError();
  return done;
}

int64_t TOleStream::Seek(int64_t offset, TSeekOrigin origin) {
  ULARGE_INTEGER position{};
  if (FAILED(FStream.Seek(LARGE_INTEGER{.QuadPart = offset}, origin, &position))) throw ESeekError();
  return static_cast<int64_t>(position.QuadPart);
}

}  // namespace evo
