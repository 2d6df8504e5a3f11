// The stream over a file.

#pragma once

#include <string>

#include "classlib/Handles.h"
#include "classlib/Streams.h"

namespace evo {

/// A file could not be opened or created; the message names the file.
class EFileOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

enum TFileMode : uint8_t {
  fmOpenRead,  ///< An existing file, for reading.
  fmCreate,    ///< A new or emptied file, for writing and reading.
};

class TFileStream final : public TStream {
 public:
  TFileStream(const std::wstring& path, TFileMode mode);

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

  /// Returns once everything written so far is on the disk.
  void Flush();

 private:
  TUniqueHandle<HANDLE, &CloseHandle> FFile;
};

}  // namespace evo
