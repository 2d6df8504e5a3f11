// Byte streams: the abstract stream and the streams over memory.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "classlib/Exceptions.h"

namespace evo {

class EStreamError : public Exception {
 public:
  using Exception::Exception;
};

class EReadError : public EStreamError {
 public:
  EReadError() : EStreamError("Stream read error") {}
};

class EWriteError : public EStreamError {
 public:
  EWriteError() : EStreamError("Stream write error") {}
};

class ESeekError : public EStreamError {
 public:
  ESeekError() : EStreamError("Stream seek error") {}
};

enum TSeekOrigin : uint8_t { soBeginning, soCurrent, soEnd };

/// A sequence of bytes with a position. A failure of the medium throws an EStreamError.
class TStream {
 public:
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;
  virtual ~TStream() = default;

  /// One transfer, which may move fewer bytes than asked for. 0 means that no more can be moved.
  virtual size_t Read(void* buffer, size_t count) = 0;
  virtual size_t Write(const void* buffer, size_t count) = 0;
  /// Answers the new position, which may lie beyond the end but not before the beginning.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

  int64_t Position() { return Seek(0, soCurrent); }
  void SetPosition(int64_t position) { Seek(position, soBeginning); }
  int64_t Size();

  /// Reads until the buffer is full or the stream ends, and answers the number of bytes read.
  size_t ReadUpTo(void* buffer, size_t count);
  /// Reads exactly count bytes or throws EReadError.
  void ReadBuffer(void* buffer, size_t count);
  /// As ReadBuffer, for a count that comes from outside: memory is taken only as the bytes arrive.
  std::vector<uint8_t> ReadBytes(size_t count);
  /// Writes exactly count bytes or throws EWriteError.
  void WriteBuffer(const void* buffer, size_t count);

  template <typename T>
  requires std::is_trivially_copyable_v<T> T ReadValue() {
    T value;
    ReadBuffer(&value, sizeof value);
    return value;
  }

  template <typename T>
  requires std::is_trivially_copyable_v<T>
  void WriteValue(const T& value) { WriteBuffer(&value, sizeof value); }

 protected:
  /// As much of count as one call of a 32-bit system function can move.
  static uint32_t TransferSize(size_t count) { return static_cast<uint32_t>(count < INT32_MAX ? count : INT32_MAX); }
};

/// A read-only stream over memory that belongs to someone else and outlives it.
class TCustomMemoryStream : public TStream {
 public:
  TCustomMemoryStream() = default;
  explicit TCustomMemoryStream(std::span<const uint8_t> memory) : FMemory(memory) {}

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void*, size_t) override { return 0; }
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

  /// The whole content; valid until the next write.
  std::span<const uint8_t> Memory() const { return FMemory; }

 protected:
  /// Replaces the content and keeps the position.
  void SetMemory(std::span<const uint8_t> memory) { FMemory = memory; }

 private:
  std::span<const uint8_t> FMemory;
  size_t FPosition = 0;
};

/// A stream over memory of its own, which grows as it is written. A gap left by a seek reads as zeros.
class TMemoryStream : public TCustomMemoryStream {
 public:
  TMemoryStream() = default;
  /// Starts at the beginning of a copy of the content.
  explicit TMemoryStream(std::span<const uint8_t> content);

  size_t Write(const void* buffer, size_t count) override;

 private:
  std::vector<uint8_t> FBytes;
};

}  // namespace evo
