// The stream over a COM IStream.

#pragma once

#include "classlib/Streams.h"

struct IStream;

namespace evo {

/// Borrows the IStream, which must outlive it: no reference is taken or released.
class TOleStream final : public TStream {
 public:
  explicit TOleStream(IStream& stream) : FStream(stream) {}

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

 private:
  IStream& FStream;
};

}  // namespace evo
