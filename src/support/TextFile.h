// Reading a small text file line by line.

#pragma once

#include <string>

namespace evo {

class TTextFile {
 public:
  bool Eof() const { return FPosition >= FText.size(); }
  /// The next line without its ending, be that CR LF, LF or CR; empty at the end of the file.
  std::wstring ReadLine();

 private:
  friend bool OpenTextFileForRead(TTextFile& file, const std::wstring& name);

  std::wstring FText;
  size_t FPosition = 0;
};

/// False, with `file` at its end, when there is nothing of that name that can be read. The text is in the system's
/// code page, unless it opens with the mark of UTF-8.
bool OpenTextFileForRead(TTextFile& file, const std::wstring& name);

}  // namespace evo
