// The host program's command line.

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "classlib/Exceptions.h"

namespace evo {

/// The command line asks for something that cannot be done.
class EUsageError : public Exception {
 public:
  using Exception::Exception;
};

struct TParamAssignment {
  int32_t Index;
  int32_t Value;
};

struct TOptions {
  bool Help = false;
  std::wstring PlugPath;        ///< Empty for the DLL beside the program.
  std::wstring StatePath;       ///< Empty for none.
  std::wstring ScreenshotPath;  ///< Empty for none.
  std::vector<TParamAssignment> Assignments;
  std::optional<int32_t> NoteCount;
  std::optional<int32_t> PPI;
};

/// `arguments` is without the program's name.
TOptions ParseOptions(std::span<const wchar_t* const> arguments);

extern const char kUsage[];

}  // namespace evo
