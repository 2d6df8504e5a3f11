// An empty registry for the length of a test.

#pragma once

#include <string>

#include "classlib/Win32.h"

namespace evo {

/// While it lives, the current user's root and the machine's are empty keys that the test may fill.
class TScratchRegistry {
 public:
  TScratchRegistry();
  TScratchRegistry(const TScratchRegistry&) = delete;
  TScratchRegistry& operator=(const TScratchRegistry&) = delete;
  ~TScratchRegistry();

  void WriteString(HKEY root, const std::wstring& path, const std::wstring& name, const std::wstring& text);
  void WriteBytes(HKEY root, const std::wstring& path, const std::wstring& name, DWORD type, const void* data,
                  size_t size);

 private:
  std::wstring FPath;
};

}  // namespace evo
