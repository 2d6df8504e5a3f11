#include "classlib/FileStream.h"

#include "classlib/Utf8.h"

namespace evo {

static_assert(soBeginning == FILE_BEGIN && soCurrent == FILE_CURRENT && soEnd == FILE_END);

TFileStream::TFileStream(const std::wstring& path, TFileMode mode) {
  const bool create = mode == fmCreate;
  const HANDLE file = CreateFileW(path.c_str(), create ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ,
                                  nullptr, create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    throw EFileOpenError((create ? "Cannot create file \"" : "Cannot open file \"") + ToUtf8(path) + '"');
  }
  FFile.reset(file);
}

size_t TFileStream::Read(void* buffer, size_t count) {
  DWORD done = 0;
  if (!ReadFile(FFile.get(), buffer, TransferSize(count), &done, nullptr)) throw EReadError();
  return done;
}

size_t TFileStream::Write(const void* buffer, size_t count) {
  DWORD done = 0;
  if (!WriteFile(FFile.get(), buffer, TransferSize(count), &done, nullptr)) throw EWriteError();
  return done;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  LARGE_INTEGER position{};
  if (!SetFilePointerEx(FFile.get(), LARGE_INTEGER{.QuadPart = offset}, &position, origin)) throw ESeekError();
  return position.QuadPart;
}

void TFileStream::Flush() {
  if (!FlushFileBuffers(FFile.get())) throw EWriteError();
}

}  // namespace evo
