#include "classlib/Streams.h"

#include <algorithm>
#include <cstring>

namespace evo {

int64_t TStream::Size() {
  const int64_t position = Position();
  const int64_t size = Seek(0, soEnd);
  SetPosition(position);
  return size;
}

size_t TStream::ReadUpTo(void* buffer, size_t count) {
  size_t done = 0;
  while (done < count) {
    const size_t piece = Read(static_cast<uint8_t*>(buffer) + done, count - done);
    if (piece == 0) break;
    done += piece;
  }
  return done;
}

void TStream::ReadBuffer(void* buffer, size_t count) {
  if (ReadUpTo(buffer, count) != count) throw EReadError();
}

std::vector<uint8_t> TStream::ReadBytes(size_t count) {
  constexpr size_t kFirstPiece = 64 * 1024;
  std::vector<uint8_t> bytes;
  while (bytes.size() < count) {
    const size_t done = bytes.size();
    bytes.resize(std::min(count, std::max(kFirstPiece, 2 * done)));
    ReadBuffer(bytes.data() + done, bytes.size() - done);
  }
  return bytes;
}

void TStream::WriteBuffer(const void* buffer, size_t count) {
  for (size_t done = 0; done < count;) {
    const size_t piece = Write(static_cast<const uint8_t*>(buffer) + done, count - done);
    if (piece == 0) throw EWriteError();
    done += piece;
  }
}

size_t TCustomMemoryStream::Read(void* buffer, size_t count) {
  if (count == 0 || FPosition >= FMemory.size()) return 0;
  count = std::min(count, FMemory.size() - FPosition);
  std::memcpy(buffer, FMemory.data() + FPosition, count);
  FPosition += count;
  return count;
}

int64_t TCustomMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  const size_t base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : FMemory.size();
  int64_t position;
  if (__builtin_add_overflow(base, offset, &position) || position < 0) throw ESeekError();
  FPosition = static_cast<size_t>(position);
  return position;
}

TMemoryStream::TMemoryStream(std::span<const uint8_t> content) : FBytes(content.begin(), content.end()) {
  SetMemory(FBytes);
}

size_t TMemoryStream::Write(const void* buffer, size_t count) {
  if (count == 0) return 0;
  const auto start = static_cast<size_t>(Position());
  if (start + count > FBytes.size()) {
    FBytes.resize(start + count);
    SetMemory(FBytes);
  }
  std::memcpy(FBytes.data() + start, buffer, count);
  Seek(static_cast<int64_t>(count), soCurrent);
  return count;
}

}  // namespace evo
